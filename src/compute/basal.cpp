#include "compute/basal.h"

#include "compute/basal_area.h"

namespace {

// Radius at the end of the series' last year, in cm.
float outer_radius(int32_t kind, pair_tables& t, int32_t i, int32_t f, int32_t l) {
  if (kind == 2) return t.diameters(i) * 0.5f;
  int32_t p = t.pith_estimates(i);
  float x = 0.0f;
  if (p > 0) {
    // The missing rings are taken as wide as the first p measured ones;
    // years after the last contribute nothing, even beyond the table.
    int64_t to = int64_t(f) + p - 1;
    if (to > l) to = l;
    for (int32_t y = f; y <= to; y++) x = x + t.rw_table(i, y);
    x = (x / float(p)) * float(p);
  }
  for (int32_t y = f; y <= l; y++) x = x + t.rw_table(i, y);
  return x / 10.0f;
}

void series(int32_t kind, pair_tables& t, int32_t i) {
  const int32_t f = t.series_first_year(i), l = t.series_last_year(i);
  float r = outer_radius(kind, t, i, f, l);
  t.series_radius(i) = r;
  // A series without values has no basal area and adds nothing.
  if (l >= f) {
    t.ba_table(i, l) = basal_area(r);
    t.radius_table(i, l) = r;
    for (int32_t y = l - 1; y >= f; y--) {
      r = r - t.rw_table(i, y + 1) / 10.0f;
      t.series_radius(i) = r;
      t.radius_table(i, y) = r;
      t.ba_table(i, y) = basal_area(r);
      t.bai_table(i, y + 1) = t.ba_table(i, y + 1) - t.ba_table(i, y);
    }
    for (int32_t y = f; y <= l; y++) {
      t.ba_table(i, y) = t.ba_table(i, y) / 100.0f;
      t.year_sum_rw(y) = t.year_sum_rw(y) + t.rw_table(i, y);
      t.year_count_rw(y) += 1;
      if (t.ba_table(i, y) >= 0.0f) {
        t.year_sum_ba(y) = t.year_sum_ba(y) + t.ba_table(i, y);
        t.year_count_ba(y) += 1;
      }
      if (t.bai_table(i, y) >= 0.0f) {
        t.year_count_bai(y) += 1;
        t.year_sum_bai(y) = t.year_sum_bai(y) + t.bai_table(i, y);
      }
    }
  }
}

float mean(float sum, int32_t count) { return count == 0 ? 0.0f : sum / float(count); }

}  // namespace

void basal(const run_tables& r, pair_tables& p, int32_t k) {
  for (int32_t i = 1; i <= p.series_count; i++) series(r.offset_kind, p, i);
  for (int32_t y = r.file_first_year(k); y <= r.file_last_year(k); y++) {
    p.year_mean_rw(y) = mean(p.year_sum_rw(y), p.year_count_rw(y));
    p.year_mean_ba(y) = mean(p.year_sum_ba(y), p.year_count_ba(y));
    p.year_mean_bai(y) = mean(p.year_sum_bai(y), p.year_count_bai(y));
  }
}

void file_pair(run_tables& r, const pair_tables& p, int32_t k) {
  for (int32_t y = r.file_first_year(k); y <= r.file_last_year(k); y++) {
    r.mean(1, k, y) = p.year_mean_ba(y);
    r.mean(2, k, y) = p.year_mean_bai(y);
    r.mean(3, k, y) = p.year_mean_rw(y);
  }
  // Widened after every series of a pair that has any, which comes to the
  // same as once here.
  if (p.series_count < 1) return;
  if (r.file_first_year(k) < r.all_first_year) r.all_first_year = r.file_first_year(k);
  if (r.file_last_year(k) > r.all_last_year) r.all_last_year = r.file_last_year(k);
}
