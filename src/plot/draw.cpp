#include "plot/draw.h"

#include <string>

std::string device_name(const fmt::text<8>& device) {
  if (device == "Mac1") return LORVAK_SCREEN_DEVICE;
  return std::string(device.trim());
}

void draw(const plot_calls& pl, const plot_settings& s, const plot_points& p, int32_t kind,
          std::string_view title, std::string_view file) {
  static double x[max_year], y1[max_year], y2[max_year], y3[max_year];
  int32_t n = p.n;
  for (int32_t k = 0; k < n; k++) {
    x[k] = p.plot_x[k];
    y1[k] = p.plot_y1[k];
    y2[k] = p.plot_y2[k];
    y3[k] = p.plot_y3[k];
  }
  std::string dev = device_name(s.device);
  std::string head(title);

  pl.sdev(dev.c_str());
  if (!file.empty()) pl.sfnam(std::string(file).c_str());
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
  pl.axes(s.x_min, s.y1_min, "abinst", s.x_tick, s.x_minor, "abinstv", s.y1_tick, s.y1_minor);
  pl.col0(s.text_color);
  pl.lab("YEAR", "RWW(mm.)", head.c_str());
  pl.lsty(s.line_style);
  pl.width(2);
  pl.col0(s.line_color);
  pl.line(n, x, y1);
  pl.col0(s.frame_color);
  pl.wind(s.x_min, s.x_max, s.y2_min, s.y2_max);
  pl.col0(s.curve_color);
  pl.width(1);
  pl.lsty(s.line_style);
  pl.axes(s.x_min, s.y2_min, "", s.x_tick, s.x_minor, "cmstv", s.y2_tick, s.y2_minor);
  pl.mtex("r", 5.2, 0.24, 0.0, "BAI(cm2)");
  pl.line(n, x, y2);
  pl.width(1);

  // Lower panel: basal area.
  pl.adv(0);
  pl.vpor(0.12, 0.9, 0.2, 0.85);
  pl.wind(s.x_min, s.x_max, s.y3_min, s.y3_max);
  pl.col0(s.frame_color);
  pl.axes(s.x_min, s.y3_min, "abinst", s.x_tick, s.x_minor, "abinstv", s.y3_tick, s.y3_minor);
  pl.col0(s.text_color);
  pl.lab("YEAR", kind == 1 ? "m2" : "BA(m2)", "Cumulative Basal Area");
  pl.lsty(s.line_style);
  pl.width(s.curve_width);
  pl.col0(s.line_color);
  pl.line(n, x, y3);
  pl.end();
}
