#include "plot/scale.h"

#include <cmath>

namespace {

constexpr float nice_steps[11] = {1.0f, 1.2f, 1.6f, 2.0f, 2.5f, 3.0f,
                                  4.0f, 5.0f, 6.0f, 8.0f, 10.0f};

// The mantissa of the i-th step from the start of the table, the table
// repeated a decade up beyond its end: 10, 12, 16, ... after 8.
float step_mantissa(int32_t i) {
  float t = nice_steps[i % 10];
  for (int32_t d = i / 10; d > 0; d--) t = t * 10.0f;
  return t;
}

struct placed {
  bool ok;
  float min, max;
};

// The axis of tick_count - 1 steps of `step` nearest to the centre of lo..hi,
// or at zero where that holds the data.
placed place(float lo, float hi, float step, int32_t tick_count) {
  float span = step * float(tick_count - 1);
  // The whole step nearest to the start that would centre the data.
  float pos = ((hi + lo - span) / step + 1.0f) * 0.5f;
  if (!(std::fabs(pos) < 2.0e9f)) return {false, 0, 0};  // no whole count of steps to start from
  int32_t k = int32_t(pos - 0.0001f);
  if (pos < 0.0f) k = k - 1;
  placed p{true, float(k) * step, 0};
  if (lo >= 0.0f && span >= hi) p.min = 0.0f;
  p.max = p.min + span;
  if (hi <= 0.0f && -lo <= span) {
    p.min = -span;
    p.max = 0.0f;
  }
  return p;
}

bool holds(const placed& p, float data_min, float data_max) {
  return p.min <= data_min && p.max >= data_max;
}

}  // namespace

// Every operation in single precision and in this order: the last digits of
// the axis ends depend on it.
void scale(float data_min, float data_max, int32_t tick_count, float& axis_min,
           float& tick_step, float& axis_max, int32_t& status) {
  status = 1;
  if (data_min > data_max) return;
  if (tick_count <= 1) return;
  status = 0;
  float lo = data_min;
  float hi = data_max;

  float ref = std::fabs(data_max);
  if (ref == 0.0f) ref = 1.0f;
  // Nearly constant data: widen to take in zero (or one, for all zeros).
  if (!((data_max - data_min) / ref > 0.000005f)) {
    if (data_max < 0.0f)
      hi = 0.0f;
    else if (data_max == 0.0f)
      hi = 1.0f;
    else
      lo = 0.0f;
  }

  float raw = (hi - lo) / float(tick_count - 1);
  // Infinite or not-a-number data (a ring width read as "Inf") has no step:
  // declined, as the mantissa loops below would never end.
  if (!std::isfinite(raw) || !(raw > 0.0f)) {
    status = 1;
    return;
  }
  float m0 = raw;
  while (m0 < 1.0f) m0 = m0 * 10.0f;
  while (m0 >= 10.0f) m0 = m0 / 10.0f;
  int32_t i = 10;
  for (int32_t n = 0; n < 11; n++) {
    if (!(m0 - 0.0001f > nice_steps[n])) {
      i = n;
      break;
    }
  }

  // The axis centred on the data can leave an end of the data outside it:
  // that end moves out by one step, and where one step is not enough the
  // next larger step of the table is tried. An axis that holds the data the
  // first time stays as it is.
  for (int32_t tries = 0; tries < 40; tries++, i++) {
    float step = raw * step_mantissa(i) / m0;
    placed p = place(lo, hi, step, tick_count);
    if (!p.ok) {
      status = 1;
      return;
    }
    if (!holds(p, data_min, data_max)) {
      if (p.min > data_min) p.min = p.min - step;
      if (p.max < data_max) p.max = p.max + step;
    }
    if (holds(p, data_min, data_max) || tries == 39) {
      tick_step = step;
      axis_min = p.min;
      axis_max = p.max;
      return;
    }
  }
}
