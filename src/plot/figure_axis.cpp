#include "plot/figure_axis.h"

#include <cmath>
#include <initializer_list>

namespace {

// The smallest of 1, 2, 5 times a power of ten that is at least `raw`.
double nice_step(double raw) {
  double p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * p >= raw * (1 - 1e-9)) return m * p;
  return 10 * p;
}

}  // namespace

figure_axis figure_axis_for(double lo, double hi, bool whole) {
  if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) return {};
  if (hi == lo) {
    // One value: a span around it, or from zero up for a zero.
    double d = whole ? 1.0 : (lo == 0 ? 1.0 : std::fabs(lo) * 0.1);
    if (lo == 0 && !whole) return {0, 1, 0.2};
    lo -= d;
    hi += d;
  }
  const double margin = (hi - lo) * 0.04;
  figure_axis a;
  a.min = lo >= 0 && lo - margin < 0 ? 0 : lo - margin;
  a.max = hi + margin;
  a.step = nice_step((a.max - a.min) / 8);
  if (whole && a.step < 1) a.step = 1;
  return a;
}
