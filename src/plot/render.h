// One drawing of the plot on the screen or into a file, and the one line that
// says so when it could not be made.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "plot/paint.h"
#include "plot/settings.h"

// Draws on the screen.
void show(const plot_settings& s, const plot_points& p, int32_t kind, std::string_view title,
          const painter& paint);

// Saves into the file `name`, on the device its extension asks for (save_
// device), whole or not at all: an earlier file of that name stays as it was
// unless the drawing succeeded. Returns whether the plot was saved.
bool save(const plot_settings& s, const plot_points& p, int32_t kind, std::string_view title,
          const std::string& name, const painter& paint);

// .pdf, .png and .svg (in any case) PLplot's cairo devices of that format,
// any other name its PostScript colour device.
const char* save_device(std::string_view name);
