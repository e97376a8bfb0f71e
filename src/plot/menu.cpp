#include "plot/menu.h"

#include <cstring>

#include "fmt/console.h"
#include "fmt/io.h"
#include "plot/pltstyle.h"

namespace {

using fmt::it;

void box() {
  static const fmt::program head =
      fmt::compile("(//15x,'|************** plot options menu **************|') ");
  static const fmt::program lines[] = {
      fmt::compile("(15x,'| replot             [0] max. x            [14] |')"),
      fmt::compile("(15x,'| background color   [1] min. x            [15] |')"),
      fmt::compile("(15x,'| frame color        [2] max. y1           [16] |')"),
      fmt::compile("(15x,'| text color         [3] min. y1           [17] |')"),
      fmt::compile("(15x,'| major ticks x      [8] max. y2           [18] |')"),
      fmt::compile("(15x,'| minor ticks x      [9] min. y2           [19] |')"),
      fmt::compile("(15x,'| major ticks y1    [10] major ticks y3    [20] |')"),
      fmt::compile("(15x,'| minor ticks y1    [11] minor ticks y3    [21] |')"),
      fmt::compile("(15x,'| major ticks y2    [12] max. y3           [22] |')"),
      fmt::compile("(15x,'| minor ticks y2    [13] min. y3           [23] |')"),
      fmt::compile("(15x,'|                                               |')"),
      fmt::compile("(15x,'|              reset options  [99]              |')"),
      fmt::compile("(15x,'|-----------------------------------------------|')"),
      fmt::compile("(15x,'|     [s]ave  [c]ontinue>  [n]o more plots      |')"),
      fmt::compile("(15x,'|_______________________________________________|')"),
  };
  static const fmt::program prompt = fmt::compile("(/15x,' enter option number > ',$)");
  fmt::write(fmt::con, head, {});
  for (const fmt::program& l : lines) fmt::write(fmt::con, l, {});
  fmt::write(fmt::con, prompt, {});
}

void to_prompt() {
  static const fmt::program f = fmt::compile("(13x,'to > ',$)");
  fmt::write(fmt::con, f, {});
}

// The y3 axis's real values: a line of one blank, the current value, the answer.
void change_y3(const char* text, float& v) {
  fmt::ld_write({});
  fmt::ld_write({fmt::txt(text, int32_t(std::strlen(text))), it(v)});
  to_prompt();
  fmt::ld_read({it(v)});
}

void y3_minor(plot_settings& s) {
  static const fmt::program from = fmt::compile("(/13x,'change y3 axis minor tics from: ',i8)");
  static const fmt::program i4 = fmt::compile("(i4)");
  fmt::write(fmt::con, from, {it(s.y3_minor)});
  to_prompt();
  fmt::read(fmt::con, i4, {it(s.y3_minor)});
}

void unknown() {
  static const fmt::program f = fmt::compile("(/15x,'Unknown command - try again')");
  fmt::write(fmt::con, f, {});
  fmt::pause("               Hit return to continue");
}

void ask_file(plot_settings& s, fmt::text<40>& name) {
  static const fmt::program prompt = fmt::compile("(/,15x,'Enter plot_data file name : ',$)");
  static const fmt::program a = fmt::compile("(a)");
  s.device.set("psc");
  fmt::write(fmt::con, prompt, {});
  fmt::read(fmt::con, a, {it(name)});
}

}  // namespace

menu_action plot_menu(plot_settings& s, int32_t& plot_kind, fmt::text<40>& plot_file_name) {
  static const fmt::program a2 = fmt::compile("(a2)");
  static const fmt::program i2 = fmt::compile("(i2)");
  box();
  fmt::text<2> menu_answer;
  fmt::read(fmt::con, a2, {it(menu_answer)});

  // Letters count only in their two-character form: " s" or "co" are numbers.
  if (menu_answer == "S " || menu_answer == "s ") {
    ask_file(s, plot_file_name);
    return menu_action::save;
  }
  if (menu_answer == "C " || menu_answer == "c " || menu_answer == "  " || menu_answer == "Y " ||
      menu_answer == "y ")
    return menu_action::leave;
  if (menu_answer == "N " || menu_answer == "n ") {
    plot_kind = 0;
    return menu_action::leave;
  }

  fmt::read_internal(menu_answer.all(), i2, {it(s.option_number)});
  int32_t o = s.option_number;
  if (o == 99) return menu_action::reset;
  if (o == 0) return menu_action::redraw;
  if (o >= 1 && o <= 19) {
    pltstyle(o, s);
  } else if (o == 20) {
    change_y3("             change y3 axis major tics from: ", s.y3_tick);
  } else if (o == 21) {
    y3_minor(s);
  } else if (o == 22) {
    change_y3("             change y3 axis max value from: ", s.y3_max);
  } else if (o == 23) {
    change_y3("             change y3 axis min value from: ", s.y3_min);
  } else {
    unknown();
  }
  return menu_action::stay;
}
