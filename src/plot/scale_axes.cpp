#include "plot/scale_axes.h"

#include "plot/scale.h"

// Year, ring width, increment, basal area, each with 10 major ticks. A
// declined axis (no points) keeps the range and step it had.
void scale_axes(plot_settings& s) {
  int32_t status = 0;
  scale(s.x_min, s.x_max, 10, s.x_min, s.x_tick, s.x_max, status);
  // Years come whole: a shorter step would number one year twice.
  if (status == 0 && s.x_tick < 1) s.x_tick = 1;
  scale(s.y1_min, s.y1_max, 10, s.y1_min, s.y1_tick, s.y1_max, status);
  scale(s.y2_min, s.y2_max, 10, s.y2_min, s.y2_tick, s.y2_max, status);
  scale(s.y3_min, s.y3_max, 10, s.y3_min, s.y3_tick, s.y3_max, status);
  s.x_minor = 10;
  s.y1_minor = 5;
  s.y2_minor = 5;
  s.y3_minor = 5;
}
