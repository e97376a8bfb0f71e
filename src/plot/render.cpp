/*
 * Runs a drawing through the painter the caller hands in and turns an outcome other than success
 * into a console line. save wraps its painter for save_drawing, which checks the name, then the
 * points, and only then opens a file, so that a refused save creates nothing. After that the file
 * is either kept or dropped, by how the painting and the final write went.
 */
#include "plot/render.h"

#include <cctype>
#include <functional>
#include <string>

#include "files/io.h"
#include "plot/plot_file.h"
#include "plot/protect.h"

namespace {

using fio::fixed;

void say(const fio::program& f, const std::string& what) {
  fio::write(fio::con, f, {fio::txt(what.data(), int32_t(what.size()))});
}


// ext must be in lower case, as only the name's characters are folded: "A.PDF" matches ".pdf". The
// cast keeps tolower defined for bytes above 127.
bool ends_with(std::string_view name, std::string_view ext) {
  if (name.size() < ext.size()) return false;
  std::string_view tail = name.substr(name.size() - ext.size());
  for (size_t i = 0; i < ext.size(); i++)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != ext[i]) return false;
  return true;
}

}  // namespace

bool something_to_plot(int32_t points) {
  if (points >= 1) return true;
  fio::write(fio::con, fixed<"(15x,'No values in this span: nothing to plot')">(), {});
  return false;
}

const char* save_device(std::string_view name) {
  if (ends_with(name, ".pdf")) return "pdfcairo";
  if (ends_with(name, ".png")) return "pngcairo";
  if (ends_with(name, ".svg")) return "svgcairo";
  return "psc";
}

void show(const plot_settings& s, const plot_points& p, int32_t kind, std::string_view title,
          const painter& paint) {
  if (!something_to_plot(p.n)) return;
  // A file of -1 stands for no file: the painter draws on the screen.
  paint_result r = paint(s, p, kind, title, -1);
  switch (r.how) {
    case painted::yes:
      break;
    case painted::no_display:
      fio::write(fio::con, fixed<"(15x,'No display can be opened: the plot is not shown')">(), {});
      break;
    case painted::silent_display:
      fio::write(fio::con, fixed<"(15x,'The display does not answer: the plot is not shown')">(), {});
      break;
    case painted::failed:
      say(fixed<"(15x,'The plot could not be drawn: ',a)">(), r.reason);
      break;
  }
}

bool save_drawing(const std::string& name, const std::function<bool()>& ready,
                  const std::function<paint_result(int file)>& paint, std::string* why_not) {
  // The one line, and its reason for a caller that shows it elsewhere.
  auto refuse = [why_not](const fio::program& f, const std::string& what, const std::string& why) {
    say(f, what);
    if (why_not) *why_not = why;
    return false;
  };
  // PLplot would ask the console for a missing name.
  if (name.empty()) {
    fio::write(fio::con, fixed<"(15x,'No file name given: the plot is not saved')">(), {});
    if (why_not) *why_not = "no file name given";
    return false;
  }
  if (protected_from_plots(name))
    return refuse(fixed<"(15x,'The plot is not saved: ',a,' is an input of this run')">(), name,
                  name + " is an input of this run");
  // The text returned starts with its own verb, so name and text join into one sentence, such as
  // "x.out is the summary file of this run".
  if (const std::string out = written_by_run(name); !out.empty())
    return refuse(fixed<"(15x,'The plot is not saved: ',a)">(), name + " " + out, name + " " + out);
  // ready prints its own line, so only the reason is passed on here; calling refuse would print a
  // second one.
  if (!ready()) {
    if (why_not) *why_not = "no values in its span";
    return false;
  }
  plot_file f;
  std::string why;
  if (!open_plot_file(name, f, why))
    return refuse(fixed<"(15x,'The plot is not saved: cannot create ',a)">(), name + " (" + why + ")",
                  "cannot create " + name + " (" + why + ")");
  paint_result r = paint(f.fd());
  // Whatever the painter reports other than yes, the file is dropped before the refusal is told,
  // so a partial drawing never takes the name.
  if (r.how != painted::yes) {
    drop_plot_file(f);
    return refuse(fixed<"(15x,'The plot is not saved: ',a)">(), r.reason, r.reason);
  }
  // A good drawing can still fail here, when the file is put under its name; it then counts as not
  // saved.
  if (!keep_plot_file(f, why))
    return refuse(fixed<"(15x,'The plot is not saved: cannot write ',a)">(), name + " (" + why + ")",
                  "cannot write " + name + " (" + why + ")");
  return true;
}

bool save(const plot_settings& s, const plot_points& p, int32_t kind, std::string_view title,
          const std::string& name, const painter& paint, std::string* why_not) {
  return save_drawing(
      name, [&] { return something_to_plot(p.n); },
      [&](int file) {
        // The device is changed on a copy, so the caller's settings still name the screen for the
        // next redraw.
        plot_settings on_file = s;
        on_file.device.set(save_device(name));
        return paint(on_file, p, kind, title, file);
      },
      why_not);
}
