// The direct decade-line reader against the general statement on one line.
// Input: the line (up to its first line feed). Where the direct reader takes
// the line, both must give the same identifier, year and values; on a line
// of blanks, digits and signs in columns 9-72 it must take every line that
// the statement reads without error.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "format/format.h"
#include "files/io.h"
#include "harness.h"
#include "input/decade.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::string_view line = fuzz::line(in);
  if (line.size() > 200) line = line.substr(0, 200);
  fio::text<8> id;
  int32_t year = -1, v[10];
  std::memset(v, 0x55, sizeof v);
  const bool general = fio::read_internal(line, fio::fixed<"(A,T9,I4,10I6)">(),
                                          {fio::it(id), fio::it(year), fio::run(v, 10)},
                                          fio::on_err) == fio::done;
  char did[8];
  int32_t dyear = -2, dv[10];
  const bool direct = decade_line(line.data(), int32_t(line.size()), did, dyear, dv);
  if (direct) {
    if (!general || std::memcmp(did, id.c, 8) || dyear != year || std::memcmp(dv, v, sizeof v))
      __builtin_trap();
  }
  bool plain = true;
  for (size_t i = 8; i < line.size() && i < 72; i++)
    if (!std::strchr(" 0123456789+-", line[i]) || line[i] == 0) plain = false;
  if (plain && general && !direct) __builtin_trap();
  return 0;
}
