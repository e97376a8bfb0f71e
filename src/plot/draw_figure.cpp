#include "plot/draw_figure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plot/ticks.h"

namespace {

// Text as PLplot writes it: "#" is its escape character; a device without
// the character "²" gets a raised 2.
std::string plplot_text(const std::string& s, bool unicode) {
  std::string t;
  for (size_t k = 0; k < s.size(); k++) {
    if (s[k] == '#') {
      t += "##";
    } else if (!unicode && s.compare(k, 2, "\xc2\xb2") == 0) {
      t += "#u2#d";
      k++;
    } else {
      t += s[k];
    }
  }
  return t;
}

// The characters of the widest number along an axis.
int32_t widest_number(const figure_axis& a) {
  if (!(a.step > 0)) return 1;
  const axis_numbers n{tick_decimals(float(a.step)), 0};
  int32_t w = 1;
  char s[64];
  for (double k = std::ceil(a.min / a.step - 1e-9); k * a.step <= a.max * (1 + 1e-12) + 1e-12; k++) {
    tick_text(k * a.step, n, s, sizeof s);
    w = std::max(w, int32_t(std::string(s).size()));
  }
  return w;
}

// The width of a number of characters, in character heights.
double text_width(int32_t chars) { return 0.62 * chars; }

void draw_line(const plot_calls& pl, const figure_line& l, double scale) {
  if (l.x.empty()) return;
  pl.col0(l.color);
  pl.width(l.width * scale);
  // A single point would make no line: a marker instead.
  if (l.x.size() == 1)
    pl.poin(1, l.x.data(), l.y.data(), 17);
  else
    pl.line(int32_t(l.x.size()), l.x.data(), l.y.data());
}

// The legend's entries in a row: a stretch of each line and its text.
void draw_legend(const plot_calls& pl, const figure& f, const figure_page& page, double left,
                 double right, double bottom, double top, double char_x) {
  pl.vpor(left, right, bottom, top);
  pl.wind(0, 1, 0, 1);
  const double per_char = char_x / (right - left);  // a character height in window units
  double x = 0;
  for (const figure_legend& e : f.legend) {
    const double xs[2] = {x, x + 3 * per_char}, ys[2] = {0.5, 0.5};
    pl.col0(e.color);
    pl.width(e.width * page.line_scale);
    pl.line(2, xs, ys);
    pl.col0(ink);
    pl.ptex(x + 3.6 * per_char, 0.5, 1, 0, 0, plplot_text(e.text, page.unicode).c_str());
    x += (3.6 + text_width(int32_t(e.text.size())) + 2.5) * per_char;
  }
}

}  // namespace

void draw_figure(const plot_calls& pl, const figure& f, const figure_page& page, std::FILE* file) {
  pl.sdev(page.device.c_str());
  if (file) pl.sfile(file);
  pl.spage(page.width, page.height);
  if (page.portrait) pl.sori(1);
  pl.scol0(background, 255, 255, 255);
  pl.scol0(ink, 0, 0, 0);
  pl.scol0(series_grey, 150, 150, 150);
  pl.scol0(accent_1, 213, 94, 0);
  pl.scol0(accent_2, 0, 114, 178);
  pl.scol0(accent_3, 0, 158, 115);
  pl.scolbg(255, 255, 255);
  pl.init();
  pl.adv(0);
  pl.schr(0.8 * page.text_scale);
  double cx = 0.02, cy = 0.02;
  pl.char_share(&cx, &cy);
  // PLplot tells the default size; the layout makes room for the scaled one.
  cx *= page.text_scale;
  cy *= page.text_scale;

  // Room for the widest numbers of every value axis and their label beside
  // them, so that no label is drawn over the numbers.
  int32_t chars = 1;
  for (const figure_panel& p : f.panels) chars = std::max(chars, widest_number(p.y));
  const double label_at = 1.0 + text_width(chars) + 1.2;  // character heights left of the axis
  const double left = (label_at + 1.0) * cx;
  const double right = 1 - 2.5 * cx;
  const double bottom = 4.6 * cy;
  const double legend_room = f.legend.empty() ? 0 : 2.2 * cy;
  const double top = 1 - 2.6 * cy - legend_room;
  const double gap = 1.4 * cy;  // the numbers at the ends of two value axes apart

  double shares = 0;
  for (const figure_panel& p : f.panels) shares += p.height;
  const double room = top - bottom - gap * double(f.panels.size() > 0 ? f.panels.size() - 1 : 0);
  const axis_numbers xn{tick_decimals(float(f.x.step)), 0};
  double y1 = top;
  for (size_t k = 0; k < f.panels.size(); k++) {
    const figure_panel& p = f.panels[k];
    const bool last = k + 1 == f.panels.size();
    const double y0 = y1 - room * p.height / shares;
    pl.vpor(left, right, y0, y1);
    pl.wind(f.x.min, f.x.max, p.y.min, p.y.max);
    for (const figure_line& l : p.lines) draw_line(pl, l, page.line_scale);
    pl.col0(ink);
    pl.width(page.line_scale);
    pl.labels(xn.decimals, tick_decimals(float(p.y.step)), 0);
    pl.axes(f.x.min, p.y.min, last ? "bcnsto" : "bcst", f.x.step, 0, "bcnstvo", p.y.step, 0);
    pl.mtex("l", label_at, 0.5, 0.5, plplot_text(p.y_label, page.unicode).c_str());
    if (k == 0) pl.mtex("t", 1.2 + legend_room / cy, 0.5, 0.5, plplot_text(f.title, page.unicode).c_str());
    if (last) pl.mtex("b", 3.2, 0.5, 0.5, plplot_text(f.x_label, page.unicode).c_str());
    y1 = y0 - gap;
  }
  if (!f.legend.empty()) draw_legend(pl, f, page, left, right, top + 0.3 * cy, top + 0.3 * cy + 1.2 * cy, cx);
  pl.end();
}
