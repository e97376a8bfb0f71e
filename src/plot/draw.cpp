#include "plot/draw.h"

#include <string>
#include <vector>

#include "plot/ticks.h"

namespace {

// Axis options with "o" where the numbers are the program's own: any step
// but 0, which leaves the step and its numbers to PLplot.
std::string numbered(const char* opt, float step) {
  std::string o(opt);
  if (!o.empty() && step != 0) o += 'o';
  return o;
}

// The axes of one panel, their numbers with the decimals of their steps;
// y runs from y0 to y_end, its numbers on the right for a right-hand axis.
void axes(const plot_calls& pl, float x0, float y0, const char* xopt, float xtick, int32_t nx,
          const char* yopt, float ytick, int32_t ny, float y_end, bool right) {
  axis_numbers y = ytick != 0 ? numbers_for(y0, y_end, ytick) : axis_numbers{};
  pl.labels(tick_decimals(xtick), y.decimals, y.exponent);
  pl.axes(x0, y0, numbered(xopt, xtick).c_str(), xtick, nx, numbered(yopt, ytick).c_str(), ytick,
          ny);
  // The power of ten of scaled numbers, above the axis's top end.
  if (y.exponent != 0)
    pl.mtex("t", 2.0, right ? 1.0 : 0.0, 0.5, exponent_text(y.exponent).c_str());
}

// A curve; a single point would make no line, so it is drawn as a marker.
void curve(const plot_calls& pl, int32_t n, const double* x, const double* y) {
  if (n == 1)
    pl.poin(n, x, y, 4);
  else
    pl.line(n, x, y);
}

}  // namespace

std::string device_name(const fio::text<8>& device) {
  if (device == "Mac1") return LORVAK_SCREEN_DEVICE;
  return std::string(device.trim());
}

void draw(const plot_calls& pl, const plot_settings& s, const plot_points& p, int32_t /*kind*/,
          std::string_view title, std::FILE* file) {
  const int32_t n = p.n;
  std::vector<double> xs(size_t(n) + 1), y1s(size_t(n) + 1), y2s(size_t(n) + 1), y3s(size_t(n) + 1);
  double *x = xs.data(), *y1 = y1s.data(), *y2 = y2s.data(), *y3 = y3s.data();
  for (int32_t k = 0; k < n; k++) {
    x[k] = p.plot_x[k];
    y1[k] = p.plot_y1[k];
    y2[k] = p.plot_y2[k];
    y3[k] = p.plot_y3[k];
  }
  std::string dev = device_name(s.device);
  std::string head(title);

  pl.sdev(dev.c_str());
  if (file) pl.sfile(file);
  pl.scol0(0, 255, 255, 255);
  pl.scol0(15, 0, 0, 0);
  pl.scolbg(s.background_rgb[0], s.background_rgb[1], s.background_rgb[2]);
  pl.init();
  pl.fontld(1);
  pl.font(1);
  pl.ssub(1, 2);

  // Upper panel: ring width on the left axis, increment on the right one.
  pl.adv(0);
  pl.vpor(0.12, 0.9, 0.2, 0.85);
  pl.wind(s.x_min, s.x_max, s.y1_min, s.y1_max);
  pl.col0(s.frame_color);
  axes(pl, s.x_min, s.y1_min, "abinst", s.x_tick, s.x_minor, "abinstv", s.y1_tick, s.y1_minor,
       s.y1_max, false);
  pl.col0(s.text_color);
  pl.lab("YEAR", "RWW(mm.)", head.c_str());
  pl.lsty(s.line_style);
  pl.width(2);
  pl.col0(s.line_color);
  curve(pl, n, x, y1);
  pl.col0(s.frame_color);
  pl.wind(s.x_min, s.x_max, s.y2_min, s.y2_max);
  pl.col0(s.curve_color);
  pl.width(1);
  pl.lsty(s.line_style);
  axes(pl, s.x_min, s.y2_min, "", s.x_tick, s.x_minor, "cmstv", s.y2_tick, s.y2_minor, s.y2_max,
       true);
  pl.mtex("r", 5.2, 0.24, 0.0, "BAI(cm2)");
  curve(pl, n, x, y2);
  pl.width(1);

  // Lower panel: basal area.
  pl.adv(0);
  pl.vpor(0.12, 0.9, 0.2, 0.85);
  pl.wind(s.x_min, s.x_max, s.y3_min, s.y3_max);
  pl.col0(s.frame_color);
  axes(pl, s.x_min, s.y3_min, "abinst", s.x_tick, s.x_minor, "abinstv", s.y3_tick, s.y3_minor,
       s.y3_max, false);
  pl.col0(s.text_color);
  // pi r^2 / 100 with r in cm: square decimetres.
  pl.lab("YEAR", "BA(dm2)", "Cumulative Basal Area");
  pl.lsty(s.line_style);
  pl.width(s.curve_width);
  pl.col0(s.line_color);
  curve(pl, n, x, y3);
  pl.end();
}
