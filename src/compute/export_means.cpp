/*
 * Goes through the pair's span year by year and, within a year, through the series in order.
 * r.series must run parallel to f.all, its radius and bai indexed by year like the widths. Each
 * mean has its own divisor.
 */
#include "compute/export_means.h"

#include "compute/basal_area.h"
#include "compute/biweight.h"

export_means export_pair(const series_file& f, const pair_result& r) {
  export_means m;
  m.first_year = f.first;
  m.last_year = f.last;
  const size_t years = size_t(f.years());
  m.depth.resize(years);
  m.bai_count.resize(years);
  m.rw.resize(years);
  m.ba.resize(years);
  m.bai.resize(years);
  m.bai_biweight.resize(years);
  std::vector<float> increments;
  for (size_t j = 0; j < years; j++) {
    const int32_t y = f.first + int32_t(j);
    increments.clear();
    int32_t depth = 0, ba_n = 0, bai_n = 0;
    float rw = 0.0f, ba = 0.0f, bai = 0.0f;
    for (size_t i = 0; i < f.all.size(); i++) {
      const series& s = f.all[i];
      if (!s.holds(y)) continue;
      const size_t at = size_t(y - s.first);
      const series_result& sr = r.series[i];
      depth++;
      rw = rw + s.widths[at];
      const float a = basal_area(sr.radius[at]);
      // A square is never negative, so only a NaN radius fails this test; its ring still counts in
      // depth.
      if (a >= 0.0f) {
        ba = ba + a;
        ba_n++;
      }
      if (y > s.first && sr.bai[at] >= 0.0f) {
        bai = bai + sr.bai[at];
        bai_n++;
        increments.push_back(sr.bai[at]);
      }
    }
    m.depth[j] = depth;
    m.bai_count[j] = bai_n;
    m.rw[j] = depth == 0 ? 0.0f : rw / float(depth);
    m.ba[j] = ba_n == 0 ? 0.0f : ba / float(ba_n);
    m.bai[j] = bai_n == 0 ? 0.0f : bai / float(bai_n);
    // A year without increments gives 0 here, which bai_count tells from a mean that is really 0.
    m.bai_biweight[j] = biweight_mean(increments).value_or(0.0f);
  }
  return m;
}
