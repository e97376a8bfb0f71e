// An offsets table read and matched to the series of two ring-width files,
// with and without a method for all. Input: the table.
#include <cstdint>
#include <string_view>
#include <vector>

#include "files/channel.h"
#include "harness.h"
#include "input/offsets_match.h"
#include "input/offsets_table.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  const std::vector<rw_file_series> files{{"a.rwl", {"01A", "01B", "x"}}, {"dir/b.rwl", {"01A", ""}}};
  try {
    fio::memory_records src(in);
    const offsets_table t = read_offsets_table("t.csv", src);
    for (int m = -1; m < 4; m++) {
      try {
        match_offsets(t, files, m < 0 ? std::nullopt : std::optional<offset_method>(offset_method(m)));
      } catch (const table_fault& f) {
        fault_line(f);
      }
    }
  } catch (const table_fault& f) {
    fault_line(f);
  } catch (const fuzz::ended&) {
  }
  return 0;
}
