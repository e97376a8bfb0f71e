// A batch figure as a plain description: panels stacked over one year axis,
// each with its own value axis, label and lines; built from the values by
// the figure builders and drawn by draw_figure.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "plot/figure_axis.h"

// The colours of the figures, set into colour map 0 when a figure is drawn.
enum figure_color : int32_t { background = 0, ink = 1, series_grey = 2, accent_1 = 3, accent_2 = 4, accent_3 = 5 };

struct figure_line {
  std::vector<double> x, y;
  double width = 1;
  int32_t color = ink;
};

struct figure_panel {
  std::string y_label;  // quantity and unit, "²" for a square
  figure_axis y;
  std::vector<figure_line> lines;
  double height = 1;  // share of the figure's height, relative to the others
};

struct figure_legend {
  std::string text;
  double width;
  int32_t color;
};

struct figure {
  std::string title;
  std::string x_label = "Year";
  figure_axis x;
  std::vector<figure_panel> panels;   // from the top
  std::vector<figure_legend> legend;  // beneath the title, over the top panel
};
