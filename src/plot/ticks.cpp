/*
 * Chooses how the numbers along an axis are written and prints them. numbers_for measures the
 * texts tick_text would give at both ends, so the choice of a power of ten rests on real widths.
 */
#include "plot/ticks.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t widest = 4;

int32_t width(double v, axis_numbers n) {
  char s[64];
  tick_text(v, n, s, sizeof s);
  return int32_t(std::strlen(s));
}

int32_t wider(float lo, float hi, axis_numbers n) {
  int32_t a = width(lo, n), b = width(hi, n);
  return a > b ? a : b;
}

}  // namespace

int32_t tick_decimals(float step) {
  double t = std::fabs(double(step));
  if (!(t > 0) || !std::isfinite(t)) return 0;
  double scaled = t;
  // A step of 2.5 is not whole at d = 0 but is 25 at d = 1, so one decimal is enough.
  for (int32_t d = 0; d < 9; d++, scaled *= 10)
    if (std::fabs(scaled - std::nearbyint(scaled)) <= 1e-6 * scaled) return d;
  return 9;
}

axis_numbers numbers_for(float lo, float hi, float step) {
  axis_numbers plain{tick_decimals(step), 0};
  double top = std::fmax(std::fabs(double(lo)), std::fabs(double(hi)));
  if (!(top > 0) || !std::isfinite(top) || wider(lo, hi, plain) <= widest) return plain;
  int32_t e = int32_t(std::floor(std::log10(top)));
  if (e == 0) return plain;
  // For 0 to 20000 by 5000, "20000" is five wide; with e = 4 the step becomes 0.5, and "2.0" is
  // three wide, so the scaled form wins.
  axis_numbers scaled{tick_decimals(float(double(step) / std::pow(10.0, e))), e};
  return wider(lo, hi, scaled) < wider(lo, hi, plain) ? scaled : plain;
}

void tick_text(double v, axis_numbers n, char* s, int32_t len) {
  if (len < 1) return;
  v /= std::pow(10.0, n.exponent);
  // A tick at k * step can miss zero by a rounding error: no "-0.00".
  if (std::fabs(v) < std::pow(10.0, -n.decimals) / 2) v = 0;
  std::snprintf(s, size_t(len), "%.*f", int(n.decimals), v);
}

std::string exponent_text(int32_t exponent) {
  return "(x10#u" + std::to_string(exponent) + "#d)";
}
