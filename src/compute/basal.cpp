#include "compute/basal.h"

#include "compute/bakker.h"
#include "compute/basal_area.h"
#include "compute/outer.h"

namespace {

// From the bark inwards: each year's radius is the next year's less that
// year's ring.
void inward_areas(pair_tables& t, int32_t i, float r) {
  const int32_t f = t.series_first_year(i), l = t.series_last_year(i);
  t.ba_table(i, l) = basal_area(r);
  t.radius_table(i, l) = r;
  for (int32_t y = l - 1; y >= f; y--) {
    r = r - t.rw_table(i, y + 1) / 10.0f;
    t.series_radius(i) = r;
    t.radius_table(i, y) = r;
    t.ba_table(i, y) = basal_area(r);
  }
}

void series(const run_tables& run, pair_tables& t, int32_t i) {
  const int32_t f = t.series_first_year(i), l = t.series_last_year(i);
  const float r = outer_radius(run, t, i);
  t.series_radius(i) = r;
  // A series without values has no basal area and adds nothing.
  if (l < f) return;
  if (kind_of(run, t, i) == bakker_kind)
    proportional_areas(t, i, r);
  else
    inward_areas(t, i, r);
  // Increments from the areas before their division by 100.
  for (int32_t y = l; y > f; y--) t.bai_table(i, y) = t.ba_table(i, y) - t.ba_table(i, y - 1);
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

float mean(float sum, int32_t count) { return count == 0 ? 0.0f : sum / float(count); }

}  // namespace

void basal(const run_tables& r, pair_tables& p, int32_t k) {
  for (int32_t i = 1; i <= p.series_count; i++) series(r, p, i);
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
