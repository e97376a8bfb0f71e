// A whole ring-width file read series by series, as the run's series loop
// does: decade lines, title lines and "#" blocks, the channel stepped back
// before a block. Each series that the run would accept is also written back
// in the decade layout, to a channel on /dev/null.
#include <cstdint>
#include <memory>
#include <string_view>

#include "fmt/channel.h"
#include "harness.h"
#include "input/trrw.h"
#include "tables/limits.h"
#include "tables/tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

namespace {

struct work {
  vec<float, max_year> values;
  line80 line;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto w = std::make_unique<work>();
  std::string name = fuzz::scratch("trrw", std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    fmt::open_in(14, name);
    fmt::open_out(16, "/dev/null");
    int32_t state = 0;
    // One more call than the run allows series: the run stops there.
    for (int32_t n = 1; n <= max_series + 1; n++) {
      id8 id;
      int32_t first = 0, count = 0;
      trrw_read(max_year, id, first, count, w->values, state, 14, w->line);
      if (state == -999) break;
      if (count > max_year) break;  // the run stops with its limit line
      const int64_t last = int64_t(first) + count - 1;
      if (first < 1 || first > max_year || last > max_year) break;
      trrw_write(id, first + 1, count - 1, w->values, 16);
    }
    fmt::close(14);
    fmt::close(16);
  } catch (const fuzz::ended&) {
  }
  fmt::close_all();
  return 0;
}
