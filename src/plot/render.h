// One drawing of the plot, guarded so that nothing PLplot does can end the run.
#pragma once
#include <cstdint>
#include <string_view>
#include "plot/settings.h"

// Draws on s.device (file: the output file of a file device). When it cannot
// draw (no points, no display, PLplot gave up), says why in one line.
void render(const plot_settings& s, const plot_points& p, int32_t kind, std::string_view title,
            std::string_view file);
