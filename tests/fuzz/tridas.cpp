// A TRiDaS document read by the program's reader through the layouts'
// dispatch, as the run reads a ring-width file: the XML parser's faults, the
// standard's terms, the identifiers made from the titles and the offsets
// recorded beside each series. Every fault is a value, never a crash.
#include <cstdint>
#include <string_view>
#include <vector>

#include "files/channel.h"
#include "harness.h"
#include "input/rwformat.h"
#include "input/tridas.h"

// Where the values read go, so that the reading is not optimised away.
volatile float read_sum;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // A small capacity, so that series past it are met as often as others.
  constexpr int32_t capacity = 64;
  fio::memory_records src(text);
  rw_fault fault;
  float sum = 0;
  read_table(rwformat::tridas, src, capacity, [&](const rw_series& s) {
    for (float v : s.values) sum += v;
    return s.count <= capacity;
  }, fault);
  std::vector<tridas_series> all;
  if (read_tridas(text, capacity, all, fault))
    for (const tridas_series& s : all)
      if (s.recorded.diameter_cm) sum += *s.recorded.diameter_cm;
  read_sum = sum;
  return 0;
}
