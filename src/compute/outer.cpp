#include "compute/outer.h"

namespace {

// Along the core from the pith: the part inside the first measured ring (mm),
// then every ring in increasing year order, in cm at the end.
float along_core(const series& s, float inner) {
  float x = inner;
  for (float w : s.widths) x = x + w;
  return x / 10.0f;
}

}  // namespace

// Rings past the last contribute nothing.
float estimated_inner(const series& s, int32_t p) {
  float x = 0.0f;
  if (p > 0) {
    const int32_t to = p < s.rings() ? p : s.rings();
    for (int32_t j = 0; j < to; j++) x = x + s.widths[size_t(j)];
    x = (x / float(p)) * float(p);
  }
  return x;
}

float outer_radius(const series& s, const offset& o) {
  switch (o.method) {
    case offset_method::diameter:
    case offset_method::bakker:
      // The rings end under the bark: a diameter taken over it loses the
      // bark's thickness on the radius.
      if (o.under_bark) return o.diameter * 0.5f - o.bark;
      return o.diameter * 0.5f;
    case offset_method::distance:
      // A measured distance to the pith takes the place of the estimate.
      return along_core(s, o.distance);
    case offset_method::pith:
      break;
  }
  return along_core(s, estimated_inner(s, o.pith));
}
