#include "compute/outer.h"

namespace {

// Along the core from the pith: the part inside the first measured ring (mm),
// then every ring in increasing year order, in cm at the end.
float along_core(const pair_tables& t, int32_t i, float inner) {
  const int32_t f = t.series_first_year(i), l = t.series_last_year(i);
  float x = inner;
  for (int32_t y = f; y <= l; y++) x = x + t.rw_table(i, y);
  return x / 10.0f;
}

}  // namespace

int32_t kind_of(const run_tables& r, const pair_tables& t, int32_t i) {
  return t.series_kind(i) != 0 ? t.series_kind(i) : r.offset_kind;
}

// The part a pith estimate adds: the missing rings taken as wide as the first
// p measured ones. Years after the last contribute nothing, even beyond the
// table.
float estimated_inner(const pair_tables& t, int32_t i) {
  const int32_t f = t.series_first_year(i), l = t.series_last_year(i);
  const int32_t p = t.pith_estimates(i);
  float x = 0.0f;
  if (p > 0) {
    int64_t to = int64_t(f) + p - 1;
    if (to > l) to = l;
    for (int32_t y = f; y <= to; y++) x = x + t.rw_table(i, y);
    x = (x / float(p)) * float(p);
  }
  return x;
}

float outer_radius(const run_tables& r, const pair_tables& t, int32_t i) {
  // A series of its own kind came from a table, where an absent bark is 0.
  const bool own = t.series_kind(i) != 0;
  switch (kind_of(r, t, i)) {
    case diameter_kind:
      // The rings end under the bark: a diameter taken over it loses the
      // bark's thickness on the radius.
      if (r.offset_bark || own) return t.diameters(i) * 0.5f - t.bark(i);
      return t.diameters(i) * 0.5f;
    case bakker_kind:
      if (own) return t.diameters(i) * 0.5f - t.bark(i);
      return t.diameters(i) * 0.5f;
    case distance_kind:
      // A measured distance to the pith takes the place of the estimate.
      return along_core(t, i, t.distances(i));
    default:
      return along_core(t, i, estimated_inner(t, i));
  }
}
