#include "output/summary.h"

#include "fmt/channel.h"
#include "fmt/io.h"

void summary(tables& t) {
  // Replaced together, by the run's commit_held after their closes.
  fmt::open_out(16, "BAm2.out", fmt::held);
  fmt::open_out(17, "BAIcm2.out", fmt::held);
  fmt::open_out(18, "RRWmm.out", fmt::held);
  for (int32_t unit = 16; unit <= 18; unit++)
    fmt::write(unit, fmt::fixed("(1x,'Year',100(1x,a12))"),
               {fmt::run(t.rw_file_names.data(), t.file_count)});
  float row[max_files];
  for (int32_t y = t.all_first_year; y <= t.all_last_year; y++) {
    for (int32_t q = 1; q <= 3; q++) {
      for (int32_t k = 1; k <= t.file_count; k++) row[k - 1] = t.mean(q, k, y);
      fmt::write(15 + q, fmt::fixed("(1x,i5,100f12.6)"), {fmt::it(y), fmt::run(row, t.file_count)});
    }
  }
}
