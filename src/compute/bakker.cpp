#include "compute/bakker.h"

#include "compute/basal_area.h"

namespace {

// The core's part inside its first measured ring, in mm: p missing rings that
// share the distance d in equal parts, d/p each, added up as a pith
// estimate's inner part is (one ring times the count). Without a count of
// missing rings the distance enters as measured.
float inner_part(const pair_tables& t, int32_t i) {
  const int32_t p = t.pith_estimates(i);
  const float d = t.distances(i);
  return p > 0 ? (d / float(p)) * float(p) : d;
}

}  // namespace

// Growth is taken as proportional all round the stem: in every year the
// stem's radius is the same fraction of its last year's radius as the core's
// length from the pith is of its whole length. With c(y) that length at the
// end of year y (the inner part, then the rings up to y),
// r(y) = outer * c(y) / c(L). Subtracting the rings from the outer radius
// instead passes below 0 when they add up to more than the radius; c(y) is
// never negative while no width is, and grows year by year, so neither the
// radius nor the increments here can.
void proportional_areas(pair_tables& t, int32_t i, float outer) {
  const int32_t f = t.series_first_year(i), l = t.series_last_year(i);
  const float inner = inner_part(t, i);
  float length = inner;
  for (int32_t y = f; y <= l; y++) length = length + t.rw_table(i, y);
  // A core of no length has no growth to share out: the radius stays.
  float c = inner;
  for (int32_t y = f; y <= l; y++) {
    c = c + t.rw_table(i, y);
    // The fraction first: in the last year it is exactly 1, so the history
    // ends at the measured radius and its basal area is a diameter run's.
    const float r = length == 0.0f ? outer : outer * (c / length);
    if (y == f) t.series_radius(i) = r;
    t.radius_table(i, y) = r;
    t.ba_table(i, y) = basal_area(r);
  }
}
