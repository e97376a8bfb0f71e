/*
 * Copies one series' values or the yearly means into the plot's arrays, one point a year, and
 * stretches the x range and the three y ranges to hold them. The ranges are only widened here, so
 * the caller must set their starting values first.
 */
#include "plot/gather.h"

#include <algorithm>

namespace {

void widen(float v, float& lo, float& hi) {
  if (v > hi) hi = v;
  if (lo > v) lo = v;
}

// Years outside the tables are never read.
void add(plot_settings& s, plot_points& p, int32_t k, int32_t y, float rw, float bai, float ba) {
  p.plot_x[k] = float(y);
  p.plot_y1[k] = rw;
  p.plot_y2[k] = bai;
  p.plot_y3[k] = ba;
  widen(p.plot_x[k], s.x_min, s.x_max);
  widen(rw, s.y1_min, s.y1_max);
  widen(bai, s.y2_min, s.y2_max);
  widen(ba, s.y3_min, s.y3_max);
}

}  // namespace

void gather(plot_settings& s, plot_points& p, int32_t kind, int32_t b, const pair_tables& t,
            int32_t first, int32_t last) {
  p.n = 0;
  int32_t k = 0;
  if (kind == 1) {
    // Clipping to 1..max_year keeps the table reads in bounds: a span of -2 to 5 reads years 1 to
    // 5 and leaves k at 5.
    int32_t from = std::max(t.series_first_year(b), 1);
    int32_t to = std::min(t.series_last_year(b), max_year);
    for (int32_t y = from; y <= to; y++, k++)
      add(s, p, k, y, t.rw_table(b, y), t.bai_table(b, y), t.ba_table(b, y));
    // The series' ring count, which the series' span matches.
    p.n = std::clamp(t.series_ring_count(b), 0, k);
  } else if (kind == 2) {
    p.point_count = last - first + 1;
    int32_t from = std::max(first, 1);
    int32_t to = std::min(last, max_year);
    for (int32_t y = from; y <= to; y++, k++)
      add(s, p, k, y, t.year_mean_rw(y), t.year_mean_bai(y), t.year_mean_ba(y));
    // point_count keeps the unclipped span, but p.n cannot pass the k points stored: -2 to 5 gives
    // 8 and 5.
    p.n = std::clamp(p.point_count, 0, k);
  }
}
