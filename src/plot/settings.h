// The plot settings the options menu and the style dialogue change, and the
// points of the plot on show.
#pragma once
#include <cstdint>
#include "format/text.h"
#include <vector>

struct plot_settings {
  int32_t option_number = 0;       // number last chosen in the menu
  fio::text<8> device;             // "Mac1" (the screen) or a file device
  int32_t background_rgb[3] = {};  // red, green, blue
  int32_t frame_color = 0;         // colour-map-0 indexes
  int32_t text_color = 0;
  int32_t line_color = 0;          // ring-width and basal-area curves
  int32_t curve_color = 0;         // increment curve and its axis
  int32_t line_style = 0;
  int32_t curve_width = 0;         // basal-area curve
  float x_tick = 0, y1_tick = 0, y2_tick = 0, y3_tick = 0;
  int32_t x_minor = 0, y1_minor = 0, y2_minor = 0, y3_minor = 0;
  float x_min = 0, x_max = 0;
  float y1_min = 0, y1_max = 0;    // ring width
  float y2_min = 0, y2_max = 0;    // increment
  float y3_min = 0, y3_max = 0;    // basal area
};

// Kept for the whole run so that a redraw draws the same points.
struct plot_points {
  std::vector<float> plot_x, plot_y1, plot_y2, plot_y3;
  int32_t point_count = 0;  // points of a summary plot
  int32_t n = 0;            // points drawn
};
