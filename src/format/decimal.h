// Exact decimal digits of 32-bit reals, from integer arithmetic only.
#pragma once
#include <cstdint>

namespace fio {

// For finite v != 0: the first 8 significant digits of |v|'s exact decimal
// expansion, cut (not rounded), as an integer 10000000 <= digits <= 99999999,
// and the decimal exponent x such that |v| = 0.d1d2d3... * 10^x.
struct digits8 {
  uint32_t digits;
  int32_t exp10;
};
digits8 decimal8(float v);

// The same from a slow exact big-number path; used to check the fast one.
digits8 decimal8_exact(float v);

}  // namespace fio
