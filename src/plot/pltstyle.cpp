#include "plot/pltstyle.h"

#include <cstring>

#include "fmt/io.h"

namespace {

using fmt::it;

void put(const fmt::program& f) { fmt::write(fmt::con, f, {}); }

void colour_table() {
  static const fmt::program l1 =
      fmt::compile("(/13x,'color table ______________________________________________') ");
  static const fmt::program l2 =
      fmt::compile("(13x,'white(0) red(1)  yellow(2)  green(3)  aquamarine(4) pink(5) ')");
  static const fmt::program l3 =
      fmt::compile("(13x,'wheat(6)  grey(7)  browm(8)  blue(9)  blueviolet(10)')");
  static const fmt::program l4 =
      fmt::compile("(13x,'cyan(11)  turquoise(12)  magenta(13)  salmon(14)  black(15)') ");
  static const fmt::program l5 =
      fmt::compile("(13x,'___________________________________________________________',/)   ");
  put(l1);
  put(l2);
  put(l3);
  put(l4);
  put(l5);
}

void background_table() {
  static const fmt::program l1 =
      fmt::compile("(/13x,'color table (background only) ____________________________') ");
  static const fmt::program l2 = fmt::compile("(13x,'black(0) white(1)  user defined (2)') ");
  static const fmt::program l3 =
      fmt::compile("(13x,'___________________________________________________________',/)   ");
  put(l1);
  put(l2);
  put(l3);
}

void to_prompt() {
  static const fmt::program f = fmt::compile("(13x,'to > ',$)");
  put(f);
}

void read_i4(int32_t& v) {
  static const fmt::program f = fmt::compile("(i4)");
  fmt::read(fmt::con, f, {it(v)});
}

// A list-directed "from:" line with the current value, the "to > " prompt
// and a list-directed real answer into the same field.
void change_real(const char* text, float& v) {
  fmt::ld_write({fmt::txt(text, int32_t(std::strlen(text))), it(v)});
  to_prompt();
  fmt::ld_read({it(v)});
}

// The minor-interval questions show the current count right-aligned in 8.
void minor_from(const fmt::program& f, int32_t v) {
  fmt::write(fmt::con, f, {it(v)});
  to_prompt();
}

void background(plot_settings& s) {
  static const fmt::program ask = fmt::compile("(/13x,'select new background color [0/1/2] : ',$)");
  static const fmt::program red = fmt::compile("(13x,'enter red value [0-255] > ',$)");
  static const fmt::program green = fmt::compile("(13x,'enter green value [0-255] > ',$)");
  static const fmt::program blue = fmt::compile("(13x,'enter blue value [0-255] > ',$)");
  int32_t background_choice = 0;
  put(ask);
  fmt::ld_read({it(background_choice)});
  switch (background_choice) {
    case 0:
      s.background_rgb[0] = s.background_rgb[1] = s.background_rgb[2] = 0;
      break;
    case 1:
      s.background_rgb[0] = s.background_rgb[1] = s.background_rgb[2] = 254;
      break;
    case 2:
      put(red);
      fmt::ld_read({it(s.background_rgb[0])});
      put(green);
      fmt::ld_read({it(s.background_rgb[1])});
      put(blue);
      fmt::ld_read({it(s.background_rgb[2])});
      break;
    default:  // any other choice keeps the background
      break;
  }
}

void reset(plot_settings& s) {
  s.device.set("Mac1");
  // 254, not 255: the background stays distinct from colour 0's white.
  s.background_rgb[0] = s.background_rgb[1] = s.background_rgb[2] = 254;
  s.frame_color = 15;
  s.text_color = 15;
  s.line_color = 15;
  s.curve_color = 1;
  s.line_style = 1;
  s.curve_width = 2;
  s.x_min = s.y1_min = s.y2_min = 1000000.0f;
  s.x_max = s.y1_max = s.y2_max = -1000000.0f;
}

}  // namespace

void pltstyle(int32_t option_number, plot_settings& s) {
  static const fmt::program frame = fmt::compile("(13x,'select new frame color [0-15] : ',$)");
  static const fmt::program text = fmt::compile("(/13x,'select new text color: [0-15] : ',$)");
  static const fmt::program line = fmt::compile("(13x,'select new line color: [0-15] : ',$)");
  static const fmt::program curve = fmt::compile("(13x,'select new curve color: [0-15] : ',$)");
  static const fmt::program style = fmt::compile("(/13x,'select new line style: [0-8] : ',$)");
  static const fmt::program width = fmt::compile("(/13x,'select new curve width: [0-8]  : ',$)");
  static const fmt::program x_minor = fmt::compile("(/13x,'change x axis minor tics from: ',i8)");
  static const fmt::program y_minor = fmt::compile("(/13x,'change y axis minor tics from: ',i8)");
  static const fmt::program y2_minor = fmt::compile("(/13x,'change y2 axis minor tics from: ',i8)");

  if (option_number >= 2 && option_number <= 5) colour_table();
  if (option_number == 1) background_table();

  switch (option_number) {
    case 99:
      reset(s);
      break;
    case 1:
      background(s);
      break;
    case 2:
      put(frame);
      fmt::ld_read({it(s.frame_color)});
      break;
    case 3:
      put(text);
      fmt::ld_read({it(s.text_color)});
      break;
    case 4:
      put(line);
      read_i4(s.line_color);
      break;
    case 5:
      put(curve);
      read_i4(s.curve_color);
      break;
    case 6:
      put(style);
      read_i4(s.line_style);
      break;
    case 7:
      put(width);
      read_i4(s.curve_width);
      break;
    case 8:
      fmt::ld_write({});  // only this option leads with a line of one blank
      change_real("             change x axis major tics from: ", s.x_tick);
      break;
    case 9:
      minor_from(x_minor, s.x_minor);
      fmt::ld_read({it(s.x_minor)});
      break;
    case 10:
      change_real("             change y axis major tics from: ", s.y1_tick);
      break;
    case 11:
      minor_from(y_minor, s.y1_minor);
      read_i4(s.y1_minor);
      break;
    case 12:
      change_real("             change y2 axis major tics from: ", s.y2_tick);
      break;
    case 13:
      minor_from(y2_minor, s.y2_minor);
      read_i4(s.y2_minor);
      break;
    case 14:
      change_real("             change x axis max value from: ", s.x_max);
      break;
    case 15:
      change_real("             change x axis min value from: ", s.x_min);
      break;
    case 16:
      change_real("             change y axis max value from: ", s.y1_max);
      break;
    case 17:
      change_real("             change y axis min value from: ", s.y1_min);
      break;
    case 18:
      change_real("             change y2 axis max value from: ", s.y2_max);
      break;
    case 19:
      change_real("             change y2 axis min value from: ", s.y2_min);
      break;
    default:
      break;
  }
}
