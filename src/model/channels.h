// The program's file channels. The numbers appear in failure reports
// ("UNIT=16"), so they are part of what the user sees.
#pragma once
#include <cstdint>

namespace ch {
constexpr int32_t rw = 14;       // the ring-width list, then each ring-width file
constexpr int32_t offsets = 15;  // the offset list, then each offset file
constexpr int32_t result = 16;   // each result file, then BAm2.out
constexpr int32_t ba = 16;       // BAm2.out
constexpr int32_t bai = 17;      // BAIcm2.out
constexpr int32_t rrw = 18;      // RRWmm.out
constexpr int32_t csv = 19;      // the CSV exports, one after the other
}  // namespace ch
