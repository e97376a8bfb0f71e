// List-directed reads of logical, integer and real answers. Input: the item
// kinds on the first line (l logical, i integer, r real, t text), the answer
// lines after it.
#include <cstdint>
#include <string_view>

#include "files/channel.h"
#include "files/io.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::string_view kinds = fuzz::line(in);
  if (kinds.empty()) kinds = "lir";
  fuzz::slots v;
  v.build(kinds);
  fio::memory_records answers(in);
  try {
    // Two reads in a row, as the dialogue asks one question after another.
    fio::ld_read_from(answers, fio::con, v.items());
    fio::ld_read_from(answers, fio::con, v.items());
  } catch (const fuzz::ended&) {
  }
  return 0;
}
