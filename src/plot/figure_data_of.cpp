/*
 * Copies a pair's widths, areas and increments into plain figure values, series by series, then
 * the yearly means. Widths and results are read at the same index, so p.result.series needs an
 * entry for every series.
 */
#include "plot/figure_data_of.h"

#include "compute/export_means.h"

figure_data figure_data_of(const pair_data& p, std::string_view file) {
  figure_data d;
  d.file = std::string(file);
  while (!d.file.empty() && d.file.back() == ' ') d.file.pop_back();
  for (size_t i = 0; i < p.rw.all.size(); i++) {
    const series& s = p.rw.all[i];
    const series_result& r = p.result.series[i];
    figure_series f;
    f.id = std::string(s.id.trim());
    f.first = s.first;
    f.rw = s.widths;
    f.ba = r.ba;
    f.bai = r.bai;
    d.series.push_back(std::move(f));
  }
  const year_means& m = p.result.means;
  d.means.first = m.first;
  d.means.rw = m.rw;
  d.means.ba = m.ba;
  d.means.bai = m.bai;
  d.means.depth = m.rw_n;
  // The export also counts the increments behind each mean; a count of 0 lets the overview leave
  // that year out.
  export_means measured = export_pair(p.rw, p.result);
  d.means.bai_measured = std::move(measured.bai);
  d.means.bai_measured_n = std::move(measured.bai_count);
  return d;
}
