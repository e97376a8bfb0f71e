#include "plot/figures.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr const char* rw_label = "Ring width (mm)";
constexpr const char* bai_label = "BAI (cm²)";
constexpr const char* ba_label = "Basal area (dm²)";
constexpr const char* depth_label = "Series";
constexpr double thin = 0.6, plain = 1.2, thick = 2.6;

// The values from index `from` on, at the years first + index.
template <typename T>
figure_line line_of(int32_t first, const std::vector<T>& v, size_t from, double width,
                    int32_t color) {
  figure_line l;
  l.width = width;
  l.color = color;
  for (size_t k = from; k < v.size(); k++) {
    l.x.push_back(double(first) + double(k));
    l.y.push_back(double(v[k]));
  }
  return l;
}

// A count a year as steps: level over each year, from half a year before
// it to half a year after.
figure_line steps_of(int32_t first, const std::vector<int32_t>& v) {
  figure_line l;
  l.width = plain;
  for (size_t k = 0; k < v.size(); k++) {
    const double year = double(first) + double(k);
    l.x.insert(l.x.end(), {year - 0.5, year + 0.5});
    l.y.insert(l.y.end(), {double(v[k]), double(v[k])});
  }
  return l;
}

struct range {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void add(double v) {
    if (!std::isfinite(v)) return;
    if (v < lo) lo = v;
    if (v > hi) hi = v;
  }
};

figure_axis axis_over(const std::vector<figure_line>& lines, bool x, bool whole = false) {
  range r;
  for (const figure_line& l : lines)
    for (double v : x ? l.x : l.y) r.add(v);
  return figure_axis_for(r.lo, r.hi, whole);
}

figure_panel panel(const char* label, std::vector<figure_line> lines, double height = 1) {
  figure_panel p;
  p.y_label = label;
  p.y = axis_over(lines, false);
  p.lines = std::move(lines);
  p.height = height;
  return p;
}

// The sample depth, on an axis from zero in whole series.
figure_panel depth_panel(const figure_means& m, double height) {
  figure_panel p;
  p.y_label = depth_label;
  p.lines = {steps_of(m.first, m.depth)};
  range r;
  r.add(0);
  for (int32_t n : m.depth) r.add(double(n));
  p.y = figure_axis_for(r.lo, r.hi, true);
  p.height = height;
  return p;
}

// The year axis over every line of every panel.
void year_axis(figure& f) {
  std::vector<figure_line> all;
  for (const figure_panel& p : f.panels) all.insert(all.end(), p.lines.begin(), p.lines.end());
  f.x = axis_over(all, true, true);
}

std::string series_count(size_t n) { return std::to_string(n) + " series"; }

}  // namespace

figure series_figure(const figure_data& d, size_t i) {
  const figure_series& s = d.series[i];
  figure f;
  f.title = d.file + ": " + s.id;
  f.panels.push_back(panel(rw_label, {line_of(s.first, s.rw, 0, plain, ink)}));
  // The first year has no measured increment.
  f.panels.push_back(panel(bai_label, {line_of(s.first, s.bai, 1, plain, ink)}));
  f.panels.push_back(panel(ba_label, {line_of(s.first, s.ba, 0, plain, ink)}));
  year_axis(f);
  return f;
}

figure means_figure(const figure_data& d) {
  const figure_means& m = d.means;
  figure f;
  f.title = d.file + ": mean of " + series_count(d.series.size());
  f.panels.push_back(panel(rw_label, {line_of(m.first, m.rw, 0, plain, ink)}));
  f.panels.push_back(panel(bai_label, {line_of(m.first, m.bai, 0, plain, ink)}));
  f.panels.push_back(panel(ba_label, {line_of(m.first, m.ba, 0, plain, ink)}));
  f.panels.push_back(depth_panel(m, 0.6));
  year_axis(f);
  return f;
}

// The mean of the measured increments, drawn through the years that have
// any: a year in which a series begins brings no increment of 0 into it.
figure_line measured_mean(const figure_means& m) {
  if (m.bai_measured.empty()) return line_of(m.first, m.bai, 0, thick, ink);
  figure_line l;
  l.width = thick;
  l.color = ink;
  for (size_t k = 0; k < m.bai_measured.size(); k++) {
    if (k < m.bai_measured_n.size() && m.bai_measured_n[k] == 0) continue;
    l.x.push_back(double(m.first) + double(k));
    l.y.push_back(double(m.bai_measured[k]));
  }
  return l;
}

figure overview_figure(const figure_data& d) {
  figure f;
  f.title = d.file + ": basal area increment of " + series_count(d.series.size());
  std::vector<figure_line> lines;
  for (const figure_series& s : d.series) lines.push_back(line_of(s.first, s.bai, 1, thin, series_grey));
  lines.push_back(measured_mean(d.means));
  f.legend = {{"Series", thin, series_grey}, {"Mean", thick, ink}};
  // Further means in colours of their own, over the plain one.
  const int32_t colors[] = {accent_1, accent_2, accent_3};
  for (size_t k = 0; k < d.more_means.size(); k++) {
    const figure_mean_line& m = d.more_means[k];
    const int32_t c = colors[k % 3];
    lines.push_back(line_of(m.first, m.bai, 0, thick, c));
    f.legend.push_back({m.name, thick, c});
  }
  f.panels.push_back(panel(bai_label, std::move(lines), 1));
  f.panels.push_back(depth_panel(d.means, 0.4));
  year_axis(f);
  return f;
}
