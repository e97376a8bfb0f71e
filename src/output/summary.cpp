/*
 * Writes three tables in step, one per quantity: a heading of ring-width file names, then a row
 * per year with one mean per pair. The number q, counted from 1, selects the channel, the file
 * name and the quantity alike, so unit, summary_files and the first index of mean must keep the
 * same order.
 */
#include "output/summary.h"

#include "fmt/channel.h"
#include "fmt/io.h"
#include "output/paths.h"
#include "tables/channels.h"

std::string summary_path(int32_t q, std::string_view dir) { return in_dir(dir, summary_files[q - 1]); }

void summary(const run_tables& r, std::string_view dir) {
  // Quantity q of file_means goes to file q.
  static constexpr int32_t unit[3] = {ch::ba, ch::bai, ch::rrw};
  // Replaced together, by the run's commit_held after their closes.
  for (int32_t q = 1; q <= 3; q++) fmt::open_out(unit[q - 1], summary_path(q, dir), fmt::held);
  for (int32_t u : unit)
    fmt::write(u, fmt::fixed<"(1x,'Year',100(1x,a12))">(),
               {fmt::run(r.rw_file_names.data(), r.file_count)});
  float row[max_files];
  for (int32_t y = r.all_first_year; y <= r.all_last_year; y++) {
    for (int32_t q = 1; q <= 3; q++) {
      for (int32_t k = 1; k <= r.file_count; k++) row[k - 1] = r.mean(q, k, y);
      fmt::write(unit[q - 1], fmt::fixed<"(1x,i5,100f12.6)">(), {fmt::it(y), fmt::run(row, r.file_count)});
    }
  }
}
