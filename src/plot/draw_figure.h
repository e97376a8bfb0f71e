// One batch figure drawn with PLplot calls, from device selection to plend.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include "plot/calls.h"
#include "plot/figure.h"

struct figure_page {
  std::string device;  // a PLplot file device
  int32_t width = 1600, height = 1200;  // in the device's units
  bool portrait = false;  // upright on a portrait page (PostScript)
  bool unicode = true;    // the device writes any character; else "²" as a superscript
  double text_scale = 1;  // of the characters' default height, which the layout makes room for
  double line_scale = 1;  // of the lines' widths
};

void draw_figure(const plot_calls& pl, const figure& f, const figure_page& page, std::FILE* file);
