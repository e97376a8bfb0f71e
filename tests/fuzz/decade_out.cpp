// The direct decade-record writer against the general statement on one
// record. Input: 8 bytes of identifier, then a count of values (its low
// four bits, up to 10), then 32-bit year and values; missing bytes are
// zeros. A last value also checks the rounding to thousandths as a float.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "format/format.h"
#include "files/io.h"
#include "harness.h"
#include "output/decade_out.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t in[8 + 1 + 4 * 12] = {};
  std::memcpy(in, data, size < sizeof in ? size : sizeof in);
  char id[8];
  std::memcpy(id, in, 8);
  const int32_t n = (in[8] & 15) % 11;
  int32_t w[12];
  std::memcpy(w, in + 9, sizeof w);
  const int32_t year = w[0];
  const int32_t* v = w + 1;

  fio::memory_sink to;
  fio::text<8> tid(std::string_view(id, 8));
  const fio::item list[3] = {fio::it(tid), fio::it(year), fio::run(v, n)};
  fio::write_to(to, 0, fio::fixed<"(A8,I4,10I6)">(), {list, size_t(n > 0 ? 3 : 2)});
  char line[72];
  const int32_t len = decade_record(id, year, v, n, line);
  if (to.text != std::string(line, size_t(len)) + "\n") __builtin_trap();

  const float x = std::bit_cast<float>(w[11]);
  const float p = x * 1000.0f;
  const int32_t want = std::fabs(p) < 2147483520.0f ? int32_t(std::lround(p)) : INT32_MAX;
  if (thousandths(x) != want) __builtin_trap();
  return 0;
}
