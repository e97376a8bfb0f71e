#include "output/summary.h"

#include <algorithm>

#include "files/channel.h"
#include "files/io.h"
#include "model/channels.h"
#include "output/paths.h"
#include "output/year_edit.h"

std::string summary_path(int32_t q, std::string_view dir) { return in_dir(dir, summary_files[q - 1]); }

void summary(const summary_store& pairs, std::string_view dir, size_t block_values) {
  static constexpr int32_t unit[3] = {ch::ba, ch::bai, ch::rrw};
  const int32_t first = pairs.first(), last = pairs.last();
  const int32_t n = pairs.count();
  std::vector<name30> names(size_t(n) + 1);  // one spare: never an empty run of texts
  for (int32_t k = 0; k < n; k++) names[size_t(k)] = pairs.name(k);
  // A record holds every pair, however many there are.
  const std::string count = std::to_string(n > 100 ? n : 100);
  const fio::program heading = fio::compile("(1x,'Year'," + count + "(1x,a12))");
  const fio::program row_format = fio::compile("(" + year_edit(first, 6) + "," + count + "f12.6)");
  // Replaced together, by the run's commit_held after their closes.
  for (int32_t q = 1; q <= 3; q++) fio::open_out(unit[q - 1], summary_path(q, dir), fio::held);
  for (int32_t u : unit) fio::write(u, heading, {fio::run(names.data(), n)});
  // The years go in blocks, every pair's means of a block fetched at once,
  // within the same bound whatever the number of pairs.
  const int32_t block = std::max(1, int32_t(block_values / (size_t(3) * size_t(n > 0 ? n : 1))));
  std::vector<float> means, row(size_t(n) + 1);
  for (int32_t from = first; from <= last; from += block) {
    const int32_t to = std::min(last, from + block - 1), years = to - from + 1;
    // Three a year for each pair; 0 where a pair has no mean.
    means.assign(size_t(years) * size_t(n) * 3, 0.0f);
    for (int32_t k = 0; k < n; k++) {
      const int32_t a = std::max(from, pairs.first_of(k)), b = std::min(to, pairs.last_of(k));
      if (a <= b) pairs.fetch(k, a, b, means.data() + (size_t(k) * size_t(years) + size_t(a - from)) * 3);
    }
    for (int32_t y = from; y <= to; y++) {
      for (int32_t q = 0; q < 3; q++) {
        for (int32_t k = 0; k < n; k++)
          row[size_t(k)] = means[(size_t(k) * size_t(years) + size_t(y - from)) * 3 + size_t(q)];
        fio::write(unit[q], row_format, {fio::it(y), fio::run(row.data(), n)});
      }
    }
  }
}
