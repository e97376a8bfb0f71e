#include "output/wide_csv.h"

#include "output/csv_text.h"

void wide_csv(line_sink& out, const std::vector<wide_column>& columns) {
  std::string line = "year";
  int32_t first = 0, last = -1;
  bool any = false;
  for (const wide_column& c : columns) {
    line += ',';
    csv_text(line, c.name);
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
      const int64_t j = int64_t(y) - c.first;
      if (j >= 0 && j < int64_t(c.values.size()) && c.values[size_t(j)]) csv_number(line, *c.values[size_t(j)]);
    }
    out.put(line);
  }
}

std::vector<wide_column> series_columns(const std::vector<core_result>& cores) {
  std::vector<wide_column> out;
  for (const core_result& c : cores) {
    wide_column w{c.id, c.first, {}};
    for (size_t j = 0; j < c.bai_cm2.size(); j++)
      w.values.push_back(j == 0 ? std::nullopt : std::optional<float>(c.bai_cm2[j]));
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
