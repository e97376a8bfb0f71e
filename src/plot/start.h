// The start of every plot: the default settings, the points of the plot and
// its axes scaled to them, and its title.
#pragma once
#include <cstdint>
#include <string>
#include "plot/settings.h"
#include "model/pair.h"

// kind 1: series b; kind 2: the yearly means over first..last.
void start_plot(plot_settings& s, plot_points& p, int32_t kind, int32_t b, const pair_data& t,
                int32_t first, int32_t last);

// The series identifier (kind 1) or the file name (kind 2), without trailing blanks.
std::string plot_title(int32_t kind, int32_t b, const pair_data& t, const name30& file_name);
