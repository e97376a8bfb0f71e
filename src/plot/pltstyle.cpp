/*
 * Carries out one numbered style option on the plot settings: it prints a colour table where one
 * helps, then prompts for the new value and stores it in place. Colours, line style, curve width
 * and background components go through a range check with its own message, while ticks and axis
 * limits are asked with the current value at hand. Option 99 asks nothing and restores the
 * defaults.
 */
#include "plot/pltstyle.h"

#include "files/io.h"
#include "plot/ask.h"

namespace {

using fio::fixed;

void put(const fio::program& f) { fio::write(fio::con, f, {}); }

void colour_table() {
  put(fixed<"(/13x,'color table ______________________________________________') ">());
  put(fixed<"(13x,'white(0) red(1)  yellow(2)  green(3)  aquamarine(4) pink(5) ')">());
  put(fixed<"(13x,'wheat(6)  grey(7)  browm(8)  blue(9)  blueviolet(10)')">());
  put(fixed<"(13x,'cyan(11)  turquoise(12)  magenta(13)  salmon(14)  black(15)') ">());
  put(fixed<"(13x,'___________________________________________________________',/)   ">());
}

// The background has its own numbering: 0 is black and 1 white here, whereas in the colour table 0
// is white and 15 black.
void background_table() {
  put(fixed<"(/13x,'color table (background only) ____________________________') ">());
  put(fixed<"(13x,'black(0) white(1)  user defined (2)') ">());
  put(fixed<"(13x,'___________________________________________________________',/)   ">());
}

// What PLplot can draw: the 16 colours of the table, its 8 line styles, RGB
// components of one byte; wider pens than the prompt offers serve no plot.
void colour(const fio::program& prompt, int32_t& v, ask::as how) {
  ask::in_range(prompt, v, how, 0, 15, fixed<"(13x,'Colours are numbered 0 to 15')">());
}

void component(const fio::program& prompt, int32_t& v) {
  ask::in_range(prompt, v, ask::as::list, 0, 255, fixed<"(13x,'Colour values run from 0 to 255')">());
}

void background(plot_settings& s) {
  // An answer that leaves this variable unset counts as 0, black.
  int32_t background_choice = 0;
  put(fixed<"(/13x,'select new background color [0/1/2] : ',$)">());
  fio::ld_read({fio::it(background_choice)});
  switch (background_choice) {
    case 0:
      s.background_rgb[0] = s.background_rgb[1] = s.background_rgb[2] = 0;
      break;
    case 1:
      s.background_rgb[0] = s.background_rgb[1] = s.background_rgb[2] = 254;
      break;
    case 2:
      // Each component is stored as it is answered, so the three prompts change the background one
      // part at a time.
      component(fixed<"(13x,'enter red value [0-255] > ',$)">(), s.background_rgb[0]);
      component(fixed<"(13x,'enter green value [0-255] > ',$)">(), s.background_rgb[1]);
      component(fixed<"(13x,'enter blue value [0-255] > ',$)">(), s.background_rgb[2]);
      break;
    default:  // any other choice keeps the background
      break;
  }
}

void reset(plot_settings& s) {
  // The name paint_in_child compares with to choose the screen, so a reset also returns from a
  // file device to the screen.
  s.device.set("Mac1");
  // 254, not 255: the background stays distinct from colour 0's white.
  s.background_rgb[0] = s.background_rgb[1] = s.background_rgb[2] = 254;
  // In the colour table's numbering: frame, text and lines black, the curve red.
  s.frame_color = 15;
  s.text_color = 15;
  s.line_color = 15;
  s.curve_color = 1;
  s.line_style = 1;
  s.curve_width = 2;
  // Each minimum starts far above its maximum, an empty range that the first point gathered closes
  // on itself: for the year 1850, 1850 is below 1000000 and above -1000000, so x_min and x_max
  // both become 1850. Starting from 0 instead would keep 0 on every axis.
  s.x_min = s.y1_min = s.y2_min = 1000000.0f;
  s.x_max = s.y1_max = s.y2_max = -1000000.0f;
}

}  // namespace

void pltstyle(int32_t option_number, plot_settings& s) {
  using ask::as;
  // The table is printed before the switch, so that it stands above the prompt that asks for one
  // of its numbers.
  if (option_number >= 2 && option_number <= 5) colour_table();
  if (option_number == 1) background_table();

  switch (option_number) {
    // plot_menu does not pass 99 on but returns menu_action::reset, so this case serves a direct
    // call.
    case 99:
      reset(s);
      break;
    case 1:
      background(s);
      break;
    case 2:
      colour(fixed<"(13x,'select new frame color [0-15] : ',$)">(), s.frame_color, as::list);
      break;
    case 3:
      colour(fixed<"(/13x,'select new text color: [0-15] : ',$)">(), s.text_color, as::list);
      break;
    case 4:
      colour(fixed<"(13x,'select new line color: [0-15] : ',$)">(), s.line_color, as::i4);
      break;
    case 5:
      colour(fixed<"(13x,'select new curve color: [0-15] : ',$)">(), s.curve_color, as::i4);
      break;
    case 6:
      ask::in_range(fixed<"(/13x,'select new line style: [0-8] : ',$)">(), s.line_style, as::i4, 1,
                    8, fixed<"(13x,'Line styles are numbered 1 to 8')">());
      break;
    case 7:
      ask::in_range(fixed<"(/13x,'select new curve width: [0-8]  : ',$)">(), s.curve_width, as::i4,
                    0, 8, fixed<"(13x,'Curve widths run from 0 to 8')">());
      break;
    case 8:
      ask::blank_line();  // only this option leads with a line of one blank
      // change_real is given plain text with its 13 leading blanks written out; the count prompts
      // are formats, which indent with 13x and end in an i8 field for a number.
      ask::change_real("             change x axis major tics from: ", s.x_tick);
      break;
    case 9:
      ask::change_count(fixed<"(/13x,'change x axis minor tics from: ',i8)">(), s.x_minor, as::list);
      break;
    case 10:
      ask::change_real("             change y axis major tics from: ", s.y1_tick);
      break;
    case 11:
      ask::change_count(fixed<"(/13x,'change y axis minor tics from: ',i8)">(), s.y1_minor, as::i4);
      break;
    case 12:
      ask::change_real("             change y2 axis major tics from: ", s.y2_tick);
      break;
    case 13:
      ask::change_count(fixed<"(/13x,'change y2 axis minor tics from: ',i8)">(), s.y2_minor, as::i4);
      break;
    case 14:
      // The limits set here are the same fields gather widens. If points are gathered into these
      // settings afterwards, a limit inside the data moves out again: a maximum of 1950 becomes
      // 1990 when a point lies at 1990.
      ask::change_real("             change x axis max value from: ", s.x_max);
      break;
    case 15:
      ask::change_real("             change x axis min value from: ", s.x_min);
      break;
    case 16:
      ask::change_real("             change y axis max value from: ", s.y1_max);
      break;
    case 17:
      ask::change_real("             change y axis min value from: ", s.y1_min);
      break;
    case 18:
      ask::change_real("             change y2 axis max value from: ", s.y2_max);
      break;
    case 19:
      ask::change_real("             change y2 axis min value from: ", s.y2_min);
      break;
    // Other numbers change nothing and print nothing; the y3 options, 20 to 23, are handled in
    // plot_menu.
    default:
      break;
  }
}
