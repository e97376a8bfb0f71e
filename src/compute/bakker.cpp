#include "compute/bakker.h"

#include "compute/basal_area.h"

namespace {

// The core's part inside its first measured ring, in mm: p missing rings that
// share the distance d in equal parts, d/p each, added up as a pith
// estimate's inner part is (one ring times the count). Without a count of
// missing rings the distance enters as measured.
float inner_part(const offset& o) {
  const int32_t p = o.pith;
  const float d = o.distance;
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
void proportional_areas(const series& s, const offset& o, float outer, series_result& r) {
  const float inner = inner_part(o);
  float length = inner;
  for (float w : s.widths) length = length + w;
  // A core of no length has no growth to share out: the radius stays.
  float c = inner;
  for (size_t j = 0; j < s.widths.size(); j++) {
    c = c + s.widths[j];
    // The fraction first: in the last year it is exactly 1, so the history
    // ends at the measured radius and its basal area is a diameter run's.
    const float x = length == 0.0f ? outer : outer * (c / length);
    r.radius[j] = x;
    r.ba[j] = basal_area(x);
  }
}
