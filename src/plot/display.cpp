#include "plot/display.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "fmt/io.h"
#include "plot/gather.h"
#include "plot/menu.h"
#include "plot/pltstyle.h"
#include "plot/render.h"
#include "plot/scale_axes.h"
#include "plot/settings.h"

namespace {

// The settings and points live for the run; each call starts from the defaults.
plot_settings settings;
plot_points points;

// The file PLplot is to write, or empty (after one line saying why) when the
// name is empty or cannot be created: PLplot would ask the console for a name,
// or give up and end the run.
std::string save_target(const fmt::text<40>& plot_file_name) {
  static const fmt::program empty = fmt::compile("(15x,'No file name given: the plot is not saved')");
  static const fmt::program cannot = fmt::compile("(15x,'The plot is not saved: cannot create ',a)");
  std::string name(plot_file_name.trim());
  if (name.empty()) {
    fmt::write(fmt::con, empty, {});
    return name;
  }
  int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0666);
  if (fd < 0) {
    std::string what = name + " (" + std::strerror(errno) + ")";
    fmt::write(fmt::con, cannot, {fmt::txt(what.data(), int32_t(what.size()))});
    return std::string();
  }
  ::close(fd);
  // PLplot takes "-" for standard output; the user meant a file of that name.
  if (name == "-") name = "./-";
  return name;
}

}  // namespace

void display(int32_t& plot_kind, int32_t series_index, const pair_tables& t, int32_t first,
             int32_t last, const name30& file_name) {
  plot_settings& s = settings;
  for (;;) {  // entry, and again at every reset
    s.option_number = 99;
    pltstyle(s.option_number, s);
    s.y3_max = -9999.0f;
    s.y3_min = 9999.0f;
    s.device.set("Mac1");
    gather(s, points, plot_kind, series_index, t, first, last);
    scale_axes(s);
    bool drawn = plot_kind == 1 || plot_kind == 2;
    std::string title;
    if (plot_kind == 1) title = t.series_id(series_index).trim();
    if (plot_kind == 2) title = file_name.trim();
    if (drawn) render(s, points, plot_kind, title, "");

    bool reset = false;
    while (!reset) {
      s.device.set("Mac1");
      fmt::text<40> plot_file_name;
      switch (plot_menu(s, plot_kind, plot_file_name)) {
        case menu_action::stay:
          break;
        case menu_action::leave:
          return;
        case menu_action::redraw:
          if (!drawn) return;
          render(s, points, plot_kind, title, "");
          break;
        case menu_action::reset:
          reset = true;
          break;
        case menu_action::save: {
          // Saved with the settings in force, as a redraw would show them.
          std::string file = save_target(plot_file_name);
          if (drawn && !file.empty()) render(s, points, plot_kind, title, file);
          break;
        }
      }
    }
  }
}
