#include "plot/figure_data_of.h"

#include <algorithm>

figure_data figure_data_of(const pair_tables& t, int32_t first, int32_t last,
                           std::string_view file) {
  figure_data d;
  d.file = std::string(file);
  while (!d.file.empty() && d.file.back() == ' ') d.file.pop_back();
  for (int32_t b = 1; b <= t.series_count; b++) {
    figure_series s;
    s.id = std::string(t.series_id(b).trim());
    const int32_t from = std::max(t.series_first_year(b), 1);
    const int32_t to = std::min(t.series_last_year(b), max_year);
    s.first = from;
    for (int32_t y = from; y <= to; y++) {
      s.rw.push_back(t.rw_table(b, y));
      s.ba.push_back(t.ba_table(b, y));
      s.bai.push_back(t.bai_table(b, y));
    }
    d.series.push_back(std::move(s));
  }
  const int32_t from = std::max(first, 1);
  const int32_t to = std::min(last, max_year);
  d.means.first = from;
  for (int32_t y = from; y <= to; y++) {
    d.means.rw.push_back(t.year_mean_rw(y));
    d.means.ba.push_back(t.year_mean_ba(y));
    d.means.bai.push_back(t.year_mean_bai(y));
    d.means.depth.push_back(t.year_count_rw(y));
  }
  return d;
}
