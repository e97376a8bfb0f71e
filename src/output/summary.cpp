#include "output/summary.h"

#include "files/channel.h"
#include "files/io.h"
#include "model/channels.h"
#include "output/paths.h"

std::string summary_path(int32_t q, std::string_view dir) { return in_dir(dir, summary_files[q - 1]); }

namespace {

// Where a pair's means lie for quantity q of the files.
const std::vector<float>& quantity(const year_means& m, int32_t q) {
  return q == 1 ? m.ba : q == 2 ? m.bai : m.rw;
}

}  // namespace

void summary(const std::vector<pair_summary>& pairs, std::string_view dir) {
  static constexpr int32_t unit[3] = {ch::ba, ch::bai, ch::rrw};
  int32_t first = 99999, last = -99999;
  for (const pair_summary& p : pairs) {
    if (!p.any) continue;
    if (p.first < first) first = p.first;
    if (p.last > last) last = p.last;
  }
  const int32_t n = int32_t(pairs.size());
  std::vector<name30> names(size_t(n) + 1);  // one spare: never an empty run of texts
  for (int32_t k = 0; k < n; k++) names[size_t(k)] = pairs[size_t(k)].name;
  // A record holds every pair, however many there are.
  const std::string count = std::to_string(n > 100 ? n : 100);
  const fio::program heading = fio::compile("(1x,'Year'," + count + "(1x,a12))");
  const fio::program row_format = fio::compile("(1x,i5," + count + "f12.6)");
  // Replaced together, by the run's commit_held after their closes.
  for (int32_t q = 1; q <= 3; q++) fio::open_out(unit[q - 1], summary_path(q, dir), fio::held);
  for (int32_t u : unit) fio::write(u, heading, {fio::run(names.data(), n)});
  std::vector<float> row(size_t(n) + 1);
  for (int32_t y = first; y <= last; y++) {
    for (int32_t q = 1; q <= 3; q++) {
      for (int32_t k = 0; k < n; k++) {
        const pair_summary& p = pairs[size_t(k)];
        const int32_t j = y - p.means.first;
        row[size_t(k)] = y >= p.first && y <= p.last && j >= 0 && j < p.means.years()
                             ? quantity(p.means, q)[size_t(j)]
                             : 0.0f;
      }
      fio::write(unit[q - 1], row_format, {fio::it(y), fio::run(row.data(), n)});
    }
  }
}
