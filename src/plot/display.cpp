#include "plot/display.h"

#include <string>

#include "plot/menu.h"
#include "plot/render.h"
#include "plot/settings.h"
#include "plot/start.h"

namespace {

// The settings and points live for the run; each call starts from the defaults.
plot_settings settings;
plot_points points;

}  // namespace

void display(int32_t& plot_kind, int32_t series_index, const pair_data& t, int32_t first,
             int32_t last, const name30& file_name, const painter& paint) {
  plot_settings& s = settings;
  for (;;) {  // entry, and again at every reset
    start_plot(s, points, plot_kind, series_index, t, first, last);
    bool drawn = plot_kind == 1 || plot_kind == 2;
    std::string title = plot_title(plot_kind, series_index, t, file_name);
    if (drawn) show(s, points, plot_kind, title, paint);

    bool reset = false;
    while (!reset) {
      s.device.set("Mac1");
      fio::text<40> plot_file_name;
      switch (plot_menu(s, plot_kind, plot_file_name)) {
        case menu_action::stay:
          break;
        case menu_action::leave:
          return;
        case menu_action::redraw:
          if (!drawn) return;
          show(s, points, plot_kind, title, paint);
          break;
        case menu_action::reset:
          reset = true;
          break;
        case menu_action::save:
          // Saved with the settings in force, as a redraw would show them.
          if (drawn) save(s, points, plot_kind, title, std::string(plot_file_name.trim()), paint);
          break;
      }
    }
  }
}
