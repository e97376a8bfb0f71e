/*
 * Prints the plot options, reads a two-character answer and turns it into an action for the
 * caller. Letters are tested first, and what remains is read as an option number. Numbers 1 to 19
 * go to pltstyle and 20 to 23 are asked here, both changing the settings in place, while redraw,
 * reset and save are only reported back.
 */
#include "plot/menu.h"

#include "files/channel.h"
#include "files/console.h"
#include "files/io.h"
#include "plot/ask.h"
#include "plot/pltstyle.h"

namespace {

using fio::fixed;
using fio::it;

void put(const fio::program& f) { fio::write(fio::con, f, {}); }

void box() {
  put(fixed<"(//15x,'|************** plot options menu **************|') ">());
  put(fixed<"(15x,'| replot             [0] max. x            [14] |')">());
  put(fixed<"(15x,'| background color   [1] min. x            [15] |')">());
  put(fixed<"(15x,'| frame color        [2] max. y1           [16] |')">());
  put(fixed<"(15x,'| text color         [3] min. y1           [17] |')">());
  put(fixed<"(15x,'| major ticks x      [8] max. y2           [18] |')">());
  put(fixed<"(15x,'| minor ticks x      [9] min. y2           [19] |')">());
  put(fixed<"(15x,'| major ticks y1    [10] major ticks y3    [20] |')">());
  put(fixed<"(15x,'| minor ticks y1    [11] minor ticks y3    [21] |')">());
  put(fixed<"(15x,'| major ticks y2    [12] max. y3           [22] |')">());
  put(fixed<"(15x,'| minor ticks y2    [13] min. y3           [23] |')">());
  put(fixed<"(15x,'|                                               |')">());
  put(fixed<"(15x,'|              reset options  [99]              |')">());
  put(fixed<"(15x,'|-----------------------------------------------|')">());
  put(fixed<"(15x,'|     [s]ave  [c]ontinue>  [n]o more plots      |')">());
  put(fixed<"(15x,'|_______________________________________________|')">());
  put(fixed<"(/15x,' enter option number > ',$)">());
}

void unknown() {
  put(fixed<"(/15x,'Unknown command - try again')">());
  fio::pause("               Hit return to continue");
}

// The console's records, noting whether the last one held anything past
// the first n characters.
struct measured final : fio::source {
  fio::source& in;
  int32_t n;
  bool longer = false;
  measured(fio::source& s, int32_t width) : in(s), n(width) {}
  // Passes each record through unchanged and looks at its tail from index n on. Blanks there do
  // not count: with n = 40, a name of 40 characters and trailing blanks passes, while a letter in
  // column 41 sets longer. The flag is cleared for each record, so it describes the latest one.
  fio::rs next(fio::record& r) override {
    fio::rs got = in.next(r);
    longer = false;
    for (int32_t k = n; got == fio::rs::ok && k < r.len; k++)
      if (r.s[k] != ' ') longer = true;
    return got;
  }
  // Forwarded, so that an error of the wrapped console can still be asked for through this
  // wrapper.
  int os_error() const override { return in.os_error(); }
};

// The name is read into its 40 characters; a longer one is refused, never
// cut, since the cut name could be another file's.
bool ask_file(fio::text<40>& name) {
  put(fixed<"(/,15x,'Enter plot_data file name : ',$)">());
  // The prompt ends without a line end, so it is flushed before the program waits for the name.
  fio::flush_console();
  measured m(fio::console_in(), fio::text<40>::size);
  fio::item i = it(name);
  fio::read_from(m, fio::con, fixed<"(a)">(), {&i, 1});
  if (!m.longer) return true;
  put(fixed<"(15x,'The plot is not saved: names are limited to 40 characters')">());
  return false;
}

}  // namespace

menu_action plot_menu(plot_settings& s, int32_t& plot_kind, fio::text<40>& plot_file_name) {
  box();
  fio::text<2> menu_answer;
  fio::read(fio::con, fixed<"(a2)">(), {it(menu_answer)});

  // Letters count only in their two-character form: " s" or "co" are numbers.
  if (menu_answer == "S " || menu_answer == "s ")
    return ask_file(plot_file_name) ? menu_action::save : menu_action::stay;
  // An empty answer arrives as two blanks and counts as continue.
  if (menu_answer == "C " || menu_answer == "c " || menu_answer == "  " || menu_answer == "Y " ||
      menu_answer == "y ")
    return menu_action::leave;
  if (menu_answer == "N " || menu_answer == "n ") {
    // Both [c]ontinue and [n]o more plots return leave; the 0 in plot_kind is what tells the
    // caller them apart.
    plot_kind = 0;
    return menu_action::leave;
  }

  // The same two characters are now read as a number, so "14" becomes 14. The number is stored in
  // the settings and remains there after the return.
  fio::read_internal(menu_answer.all(), fixed<"(i2)">(), {it(s.option_number)});
  int32_t o = s.option_number;
  if (o == 99) return menu_action::reset;
  if (o == 0) return menu_action::redraw;
  // Options 4 to 7 are not listed in the box but are accepted here and reach pltstyle as well.
  if (o >= 1 && o <= 19) {
    pltstyle(o, s);
  } else if (o == 20) {
    ask::blank_line();
    ask::change_real("             change y3 axis major tics from: ", s.y3_tick);
  } else if (o == 21) {
    ask::change_count(fixed<"(/13x,'change y3 axis minor tics from: ',i8)">(), s.y3_minor,
                      ask::as::i4);
  } else if (o == 22) {
    ask::blank_line();
    ask::change_real("             change y3 axis max value from: ", s.y3_max);
  } else if (o == 23) {
    ask::blank_line();
    ask::change_real("             change y3 axis min value from: ", s.y3_min);
  } else {
    // Reached by 24 to 98 and by negative numbers; the pause keeps the message in view until
    // Return, and no setting but option_number has changed.
    unknown();
  }
  return menu_action::stay;
}
