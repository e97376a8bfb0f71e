// A format text and one record read under it from memory. Input: the format
// on the first line, the item kinds on the second (i integer, r real, t text,
// l logical, n a run of 16 integers; a leading "!" leaves the statement
// without error branch), the record after that.
#include <cstdint>
#include <string_view>

#include "fmt/io.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::string_view form = fuzz::line(in);
  std::string_view kinds = fuzz::line(in);
  bool bare = !kinds.empty() && kinds[0] == '!';
  if (bare) kinds.remove_prefix(1);
  if (kinds.empty()) kinds = "irt";
  if (kinds.size() > 8) kinds = kinds.substr(0, 8);
  fmt::program p = fmt::compile(form);
  int32_t ints[16] = {};
  float reals[8] = {};
  bool logs[8] = {};
  fmt::text<8> texts[8];
  fmt::item list[8] = {};
  for (size_t j = 0; j < kinds.size(); j++) {
    switch (kinds[j]) {
      case 'i': list[j] = fmt::it(ints[j]); break;
      case 'r': list[j] = fmt::it(reals[j]); break;
      case 'l': list[j] = fmt::it(logs[j]); break;
      case 'n': list[j] = fmt::run(ints, 16); break;
      default: list[j] = fmt::it(texts[j]); break;
    }
  }
  try {
    fuzz::with_items(list, kinds.size(), [&](fmt::items items) {
      fmt::read_internal(in, p, items, bare ? fmt::none : fmt::on_both);
    });
  } catch (const fuzz::ended&) {
  }
  return 0;
}
