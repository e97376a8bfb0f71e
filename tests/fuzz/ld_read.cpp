// List-directed reads of logical, integer and real answers. Input: the item
// kinds on the first line (l logical, i integer, r real, t text), the answer
// lines after it.
#include <cstdint>
#include <string_view>

#include "fmt/channel.h"
#include "fmt/io.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::string_view kinds = fuzz::line(in);
  if (kinds.empty()) kinds = "lir";
  if (kinds.size() > 8) kinds = kinds.substr(0, 8);
  int32_t ints[8] = {};
  float reals[8] = {};
  bool logs[8] = {};
  fmt::text<8> texts[8];
  fmt::item list[8] = {};
  for (size_t j = 0; j < kinds.size(); j++) {
    switch (kinds[j]) {
      case 'i': list[j] = fmt::it(ints[j]); break;
      case 'r': list[j] = fmt::it(reals[j]); break;
      case 't': list[j] = fmt::it(texts[j]); break;
      default: list[j] = fmt::it(logs[j]); break;
    }
  }
  fmt::memory_lines answers(in);
  try {
    // Two reads in a row, as the dialogue asks one question after another.
    fuzz::with_items(list, kinds.size(), [&](fmt::items items) {
      fmt::ld_read(items, &answers);
      fmt::ld_read(items, &answers);
    });
  } catch (const fuzz::ended&) {
  }
  return 0;
}
