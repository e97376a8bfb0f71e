// One drawing of the plot on the screen or into a file, and the one line that
// says so when it could not be made.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include "plot/paint.h"
#include "plot/settings.h"

// Whether there are points to plot; false, with its one line, for none.
bool something_to_plot(int32_t points);

// Draws on the screen.
void show(const plot_settings& s, const plot_points& p, int32_t kind, std::string_view title,
          const painter& paint);

// Saves into the file `name`, on the device its extension asks for (save_
// device), whole or not at all: an earlier file of that name stays as it was
// unless the drawing succeeded. Returns whether the plot was saved; when it
// was not, why_not (if given) receives the reason its line gives.
bool save(const plot_settings& s, const plot_points& p, int32_t kind, std::string_view title,
          const std::string& name, const painter& paint, std::string* why_not = nullptr);

// The same for any drawing: refused with its one line for an empty name, an
// input of the run or another of its outputs, and not drawn unless ready()
// (which says why not); paint draws into the open temporary.
bool save_drawing(const std::string& name, const std::function<bool()>& ready,
                  const std::function<paint_result(int file)>& paint,
                  std::string* why_not = nullptr);

// .pdf, .png and .svg (in any case) PLplot's cairo devices of that format,
// any other name its PostScript colour device.
const char* save_device(std::string_view name);
