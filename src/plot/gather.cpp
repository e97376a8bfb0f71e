/*
 * Fills the point lists from one series or from the yearly means, widening the settings' axis
 * ranges with each point. A call clears the lists but not the ranges, which keep whatever limits
 * they held before.
 */
#include "plot/gather.h"

#include <algorithm>

namespace {

// A NaN fails both comparisons and leaves the range as it was.
void widen(float v, float& lo, float& hi) {
  if (v > hi) hi = v;
  if (lo > v) lo = v;
}

// Years outside the tables are never read.
void add(plot_settings& s, plot_points& p, int32_t y, float rw, float bai, float ba) {
  p.plot_x.push_back(float(y));
  p.plot_y1.push_back(rw);
  p.plot_y2.push_back(bai);
  p.plot_y3.push_back(ba);
  widen(float(y), s.x_min, s.x_max);
  widen(rw, s.y1_min, s.y1_max);
  widen(bai, s.y2_min, s.y2_max);
  widen(ba, s.y3_min, s.y3_max);
}

}  // namespace

void gather(plot_settings& s, plot_points& p, int32_t kind, int32_t b, const pair_data& t,
            int32_t first, int32_t last) {
  p.n = 0;
  p.plot_x.clear();
  p.plot_y1.clear();
  p.plot_y2.clear();
  p.plot_y3.clear();
  if (kind == 1) {
    const series& ser = t.rw.all[size_t(b - 1)];
    const series_result& r = t.result.series[size_t(b - 1)];
    for (int32_t j = 0; j < ser.rings(); j++)
      add(s, p, ser.first + j, ser.widths[size_t(j)], r.bai[size_t(j)], r.ba[size_t(j)]);
    p.n = ser.rings();
  } else if (kind == 2) {
    p.point_count = last - first + 1;
    const year_means& m = t.result.means;
    for (int32_t y = first; y <= last; y++) {
      const int32_t j = y - m.first;
      if (j < 0 || j >= m.years()) continue;
      add(s, p, y, m.rw[size_t(j)], m.bai[size_t(j)], m.ba[size_t(j)]);
    }
    // For 1900 to 1909 with a table covering 1905 to 1920, point_count is 10 but five points were
    // added, so n is 5; a reversed span gives 0.
    p.n = std::clamp(p.point_count, 0, int32_t(p.plot_x.size()));
  }
}
