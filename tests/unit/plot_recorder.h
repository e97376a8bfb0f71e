// A recorder of PLplot calls for the plot tests, and a painter that draws
// with it in-process: a saved "file" holds the recorded calls.
#pragma once
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "plot/calls.h"
#include "plot/draw.h"
#include "plot/draw_figure.h"
#include "plot/paint.h"

namespace rec {

// Stands in for PLplot by turning each drawing call into one line of text in this shared list, in
// call order. The painters hand the recorder to the drawing code and, when given a file, write the
// lines that drawing added. Nothing here empties the list, so a test that reads it clears it
// first. A painter run in a forked child adds to the child's copy, and the parent's list stays as
// it was.
inline std::vector<std::string> calls;

// Takes printf arguments; a line over 511 characters is cut to fit the buffer, not refused.
inline void put(const char* f, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, f);
  std::vsnprintf(buf, sizeof buf, f, ap);
  va_end(ap);
  calls.emplace_back(buf);
}

// Builds the line outside put, so a long series is not cut. Two points (1850, 0) and (1851, 0)
// under plline give "plline 2 1850,0 1851,0"; %g keeps six significant digits.
inline std::string points(const char* name, int32_t n, const double* x, const double* y) {
  std::string s = std::string(name) + " " + std::to_string(n);
  char b[64];
  for (int32_t k = 0; k < n; k++) {
    std::snprintf(b, sizeof b, " %g,%g", x[k], y[k]);
    s += b;
  }
  return s;
}

// Entries are matched to the members of plot_calls by position alone. Several share a signature,
// so two swapped ones would still compile and record the wrong names.
inline const plot_calls recorder = {
    [](const char* d) { put("plsdev %s", d); },
    [](std::FILE*) { put("plsfile"); },
    [](int32_t i, int32_t r, int32_t g, int32_t b) { put("plscol0 %d %d %d %d", i, r, g, b); },
    [](int32_t r, int32_t g, int32_t b) { put("plscolbg %d %d %d", r, g, b); },
    [] { put("plinit"); },
    [](int32_t s) { put("plfontld %d", s); },
    [](int32_t f) { put("plfont %d", f); },
    [](int32_t x, int32_t y) { put("plssub %d %d", x, y); },
    [](int32_t p) { put("pladv %d", p); },
    [](double a, double b, double c, double d) { put("plvpor %g %g %g %g", a, b, c, d); },
    [](double a, double b, double c, double d) { put("plwind %g %g %g %g", a, b, c, d); },
    [](int32_t i) { put("plcol0 %d", i); },
    [](int32_t x, int32_t y, int32_t e) { put("labels %d %d %d", x, y, e); },
    [](double x0, double y0, const char* xo, double xt, int32_t nx, const char* yo, double yt,
       int32_t ny) { put("plaxes %g %g '%s' %g %d '%s' %g %d", x0, y0, xo, xt, nx, yo, yt, ny); },
    [](const char* x, const char* y, const char* t) { put("pllab '%s' '%s' '%s'", x, y, t); },
    [](int32_t s) { put("pllsty %d", s); },
    [](double w) { put("plwidth %g", w); },
    [](int32_t n, const double* x, const double* y) { calls.push_back(points("plline", n, x, y)); },
    [](int32_t n, const double* x, const double* y, int32_t code) {
      calls.push_back(points("plpoin", n, x, y) + " " + std::to_string(code));
    },
    [](const char* s, double d, double p, double j, const char* t) {
      // The tests cut titles out of this line by its quotes: the numbers stay unquoted, so the
      // first " '" after the side opens the text.
      put("plmtex '%s' %g %g %g '%s'", s, d, p, j, t);
    },
    [] { put("plend"); },
    [](int32_t w, int32_t h) { put("plspage %d %d", w, h); },
    [](int32_t o) { put("plsori %d", o); },
    [](double x, double y, double dx, double dy, double j, const char* t) {
      put("plptex %g %g %g %g %g '%s'", x, y, dx, dy, j, t);
    },
    [](double scale) { put("plschr %g", scale); },
    // A page of 50 by 37.5 characters.
    [](double* w, double* h) {
      *w = 0.02;
      *h = 1 / 37.5;
    },
};

// Draws with the recorder; into a file it writes the calls of this drawing.
inline paint_result painter(const plot_settings& s, const plot_points& p, int32_t kind,
                            std::string_view title, int file) {
  // Earlier drawings may still be in the list; starting here makes the file open with this
  // drawing's own first call.
  size_t from = calls.size();
  // Any stream will do: the recorder notes only that the drawing has one.
  draw(recorder, s, p, kind, title, file >= 0 ? stdout : nullptr);
  if (file >= 0) {
    std::string text;
    for (size_t k = from; k < calls.size(); k++) text += calls[k] + "\n";
    // A short write counts as a failure too, so a partial file is not reported as saved.
    if (::write(file, text.data(), text.size()) != ssize_t(text.size())) return {painted::failed, "write"};
  }
  return {};
}

// The same for a batch figure.
inline paint_result figure_painter(const figure& f, const figure_page& page, int file) {
  // The figures of one run pile up in the list, which lets a test read the titles of them all
  // afterwards.
  size_t from = calls.size();
  draw_figure(recorder, f, page, file >= 0 ? stdout : nullptr);
  if (file >= 0) {
    std::string text;
    for (size_t k = from; k < calls.size(); k++) text += calls[k] + "\n";
    if (::write(file, text.data(), text.size()) != ssize_t(text.size())) return {painted::failed, "write"};
  }
  return {};
}

}  // namespace rec
