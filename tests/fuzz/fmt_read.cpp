// A format text and one record read under it from memory. Input: the format
// on the first line, the item kinds on the second (i integer, r real, t text,
// l logical, n a run of 16 integers; a leading "!" leaves the statement
// without error branch), the record after that.
#include <cstdint>
#include <string_view>

#include "files/io.h"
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
  fio::program p = fio::compile(form);
  fuzz::slots v;
  v.build(kinds);
  try {
    fio::read_internal(in, p, v.items(), bare ? fio::none : fio::on_both);
  } catch (const fuzz::ended&) {
  }
  return 0;
}
