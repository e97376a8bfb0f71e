#include "plot/render.h"

#include <cctype>

#include "fmt/io.h"
#include "plot/plot_file.h"
#include "plot/protect.h"

namespace {

using fmt::fixed;

void say(const fmt::program& f, const std::string& what) {
  fmt::write(fmt::con, f, {fmt::txt(what.data(), int32_t(what.size()))});
}

bool has_points(const plot_points& p) {
  if (p.n >= 1) return true;
  fmt::write(fmt::con, fixed<"(15x,'No values in this span: nothing to plot')">(), {});
  return false;
}

bool ends_with(std::string_view name, std::string_view ext) {
  if (name.size() < ext.size()) return false;
  std::string_view tail = name.substr(name.size() - ext.size());
  for (size_t i = 0; i < ext.size(); i++)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != ext[i]) return false;
  return true;
}

}  // namespace

const char* save_device(std::string_view name) {
  if (ends_with(name, ".pdf")) return "pdfcairo";
  if (ends_with(name, ".png")) return "pngcairo";
  if (ends_with(name, ".svg")) return "svgcairo";
  return "psc";
}

void show(const plot_settings& s, const plot_points& p, int32_t kind, std::string_view title,
          const painter& paint) {
  if (!has_points(p)) return;
  paint_result r = paint(s, p, kind, title, -1);
  switch (r.how) {
    case painted::yes:
      break;
    case painted::no_display:
      fmt::write(fmt::con, fixed<"(15x,'No display can be opened: the plot is not shown')">(), {});
      break;
    case painted::silent_display:
      fmt::write(fmt::con, fixed<"(15x,'The display does not answer: the plot is not shown')">(), {});
      break;
    case painted::failed:
      say(fixed<"(15x,'The plot could not be drawn: ',a)">(), r.reason);
      break;
  }
}

bool save(const plot_settings& s, const plot_points& p, int32_t kind, std::string_view title,
          const std::string& name, const painter& paint) {
  // PLplot would ask the console for a missing name.
  if (name.empty()) {
    fmt::write(fmt::con, fixed<"(15x,'No file name given: the plot is not saved')">(), {});
    return false;
  }
  if (protected_from_plots(name)) {
    say(fixed<"(15x,'The plot is not saved: ',a,' is an input of this run')">(), name);
    return false;
  }
  if (!has_points(p)) return false;
  plot_file f;
  std::string why;
  if (!open_plot_file(name, f, why)) {
    say(fixed<"(15x,'The plot is not saved: cannot create ',a)">(), name + " (" + why + ")");
    return false;
  }
  plot_settings on_file = s;
  on_file.device.set(save_device(name));
  paint_result r = paint(on_file, p, kind, title, f.fd());
  if (r.how != painted::yes) {
    drop_plot_file(f);
    say(fixed<"(15x,'The plot is not saved: ',a)">(), r.reason);
    return false;
  }
  if (!keep_plot_file(f, why)) {
    say(fixed<"(15x,'The plot is not saved: cannot write ',a)">(), name + " (" + why + ")");
    return false;
  }
  return true;
}
