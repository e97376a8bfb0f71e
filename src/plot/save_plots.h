// The figures of a ring-width file saved into files, without a display: for
// batch runs.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <string>
#include <vector>
#include "plot/figure_data.h"
#include "plot/paint.h"

enum class plot_format { pdf, png, svg, ps };

// "pdf", "png", "svg" or "ps" as the format of that name; false for any other.
bool plot_format_named(std::string_view name, plot_format& f);

// The size of the figures: pixels of a PNG; PDF, SVG and PostScript take
// the same aspect.
struct plot_size {
  int32_t width = 1600, height = 1200;
};

// "WxH" with whole numbers from 100 to 8000; false for anything else.
bool plot_size_named(std::string_view text, plot_size& s);

// The files a file's figures are saved into, in the order they are saved:
// one per series (ids as stored), then the means figure and the overview.
// RESULT_ID.EXT, RESULT_means.EXT and RESULT_overview.EXT, RESULT the result
// name, ID the series identifier. Characters that cannot stand in a file
// name become "_"; a blank identifier, or one another figure already took
// (the means and the overview first), is followed by "-" and its series
// number.
std::vector<std::string> plot_file_names(const std::vector<std::string_view>& ids,
                                         std::string_view result_name, std::string_view dir,
                                         plot_format f);

// Saves each series figure of the file in file order, then its means
// figure and its overview, into the directory dir, named as plot_file_names
// says. Each figure is saved whole or not at all; one not saved gets its
// one line. Returns how many were saved, of the series count and 2; why,
// when given, receives why the first figure not saved was not (empty when
// all were).
int32_t save_plots(const figure_data& d, std::string_view result_name, std::string_view dir,
                   plot_format f, plot_size size, const figure_painter& paint,
                   std::string* why = nullptr);
