/*
 * Resets the style first, then gathers the points and their ranges, and scales the axes last, as
 * scaling works on the gathered ranges.
 */
#include "plot/start.h"

#include "plot/gather.h"
#include "plot/pltstyle.h"
#include "plot/scale_axes.h"

void start_plot(plot_settings& s, plot_points& p, int32_t kind, int32_t b, const pair_data& t,
                int32_t first, int32_t last) {
  s.option_number = 99;
  pltstyle(s.option_number, s);
  // Minimum above maximum: scale declines an axis left like this.
  s.y3_max = -9999.0f;
  s.y3_min = 9999.0f;
  s.device.set("Mac1");
  gather(s, p, kind, b, t, first, last);
  scale_axes(s);
}

std::string plot_title(int32_t kind, int32_t b, const pair_data& t, const name30& file_name) {
  // b counts from 1.
  if (kind == 1) return std::string(t.rw.all[size_t(b - 1)].id.trim());
  if (kind == 2) return std::string(file_name.trim());
  return std::string();
}
