#include "plot/scale.h"

#include <cmath>

// Every operation in single precision and in this order: the last digits of
// the axis ends depend on it.
void scale(float data_min, float data_max, int32_t tick_count, float& axis_min,
           float& tick_step, float& axis_max, int32_t& status) {
  static const float nice_steps[11] = {1.0f, 1.2f, 1.6f, 2.0f, 2.5f, 3.0f,
                                       4.0f, 5.0f, 6.0f, 8.0f, 10.0f};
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
  float t = nice_steps[10];
  for (float n : nice_steps) {
    if (!(m0 - 0.0001f > n)) {
      t = n;
      break;
    }
  }
  float step = raw * t / m0;
  float span = step * float(tick_count - 1);

  // The whole step nearest to the start that would centre the data.
  float pos = ((hi + lo - span) / step + 1.0f) * 0.5f;
  if (!(std::fabs(pos) < 2.0e9f)) {  // no whole count of steps to start from
    status = 1;
    return;
  }
  int32_t k = int32_t(pos - 0.0001f);
  if (pos < 0.0f) k = k - 1;
  tick_step = step;
  axis_min = float(k) * step;
  if (lo >= 0.0f && span >= hi) axis_min = 0.0f;
  axis_max = axis_min + span;
  if (hi <= 0.0f && -lo <= span) {
    axis_min = -span;
    axis_max = 0.0f;
  }
}
