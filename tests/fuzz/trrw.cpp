// A whole ring-width file read by the run's own series loop: its layout told
// from its start, then decade lines, title lines and "#" blocks (the channel
// stepped back before a block), or Heidelberg, compact or CSV series, with
// the limits of the tables. Each series read is also written back in the
// decade layout, to a channel that writes nowhere. The file is held in
// memory under its name.
#include <cstdint>
#include <memory>
#include <string_view>

#include "fmt/channel.h"
#include "harness.h"
#include "input/series.h"
#include "output/decade_out.h"
#include "tables/limits.h"
#include "tables/tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto r = std::make_unique<run_tables>();
  static auto p = std::make_unique<pair_tables>();
  static auto values = std::make_unique<vec<float, max_year>>();
  const std::string name = "rings.txt";
  fmt::memory_files files;
  files.files[name] = std::string(reinterpret_cast<const char*>(data), size);
  fmt::attach_files(&files);
  static bool ready = false;
  if (!ready) {
    init_run(*r);
    init_pair(*p);
    ready = true;
  }
  r->rw_file_names(1).set(name);
  r->file_count = 1;
  try {
    // The reset of the pair is left out: it costs more than the reading, and
    // the reading overwrites what it uses.
    file_series(*r, *p, 1, r->rw_file_names(1).trim());
    fmt::attach(16, fuzz::sunk());
    for (int32_t n = 1; n <= p->series_count; n++) {
      const int32_t first = p->series_first_year(n), count = p->series_ring_count(n);
      for (int32_t j = 1; j <= count; j++) (*values)(j) = p->rw_table(n, first + j - 1);
      decade_series(16, p->series_id(n).c, first + 1, values->data(), count - 1);
    }
    fmt::close(16);
  } catch (const fuzz::ended&) {
  }
  fmt::close_all();
  fmt::attach_files(nullptr);
  return 0;
}
