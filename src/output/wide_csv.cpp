/*
 * Turns series or trees into columns that each start at their own year, then writes them side by
 * side over their common span. The first pass over the columns builds the heading and finds that
 * span; the second looks up each year's cell by its offset from the column's first year.
 */
#include "output/wide_csv.h"

#include <algorithm>

#include "output/csv.h"
#include "output/csv_text.h"

void wide_csv(line_sink& out, const std::vector<wide_column>& columns) {
  std::string line = "year";
  int32_t first = 0, last = -1;
  bool any = false;
  for (const wide_column& c : columns) {
    line += ',';
    csv_text(line, c.name);
    // A column without values keeps its heading and gets empty cells, but has no say in the span.
    if (c.values.empty()) continue;
    const int32_t l = c.first + int32_t(c.values.size()) - 1;
    first = any ? std::min(first, c.first) : c.first;
    last = any ? std::max(last, l) : l;
    any = true;
  }
  out.put(line);
  for (int32_t y = first; any && y <= last; y++) {
    line.clear();
    csv_number(line, y);
    for (const wide_column& c : columns) {
      line += ',';
      // For a column of three values from 1950, 1949 gives -1 and 1953 gives 3, both outside it
      // and so empty. The subtraction is done in 64 bits so that it cannot overflow.
      const int64_t j = int64_t(y) - c.first;
      if (j >= 0 && j < int64_t(c.values.size()) && c.values[size_t(j)]) csv_number(line, *c.values[size_t(j)]);
    }
    out.put(line);
  }
}

std::vector<wide_column> series_columns(const pair_data& p) {
  std::vector<wide_column> out;
  // Series and results are matched by position: result.series needs an entry for every series in
  // rw.all.
  for (size_t i = 0; i < p.rw.all.size(); i++) {
    const series& s = p.rw.all[i];
    const std::vector<float>& bai = p.result.series[i].bai;
    wide_column w{std::string(csv_identifier(s.id)), s.first, {}};
    w.values.reserve(bai.size());
    for (size_t j = 0; j < bai.size(); j++)
      w.values.push_back(j == 0 ? std::nullopt : std::optional<float>(bai[j]));
    out.push_back(std::move(w));
  }
  return out;
}

std::vector<wide_column> tree_columns(const std::vector<tree_means>& trees) {
  std::vector<wide_column> out;
  for (const tree_means& t : trees) {
    wide_column w{t.name, t.first, {}};
    for (size_t j = 0; j < t.bai_cm2.size(); j++)
      w.values.push_back(t.bai_cores[j] > 0 ? std::optional<float>(t.bai_cm2[j]) : std::nullopt);
    out.push_back(std::move(w));
  }
  return out;
}
