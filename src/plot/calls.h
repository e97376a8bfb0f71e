// The PLplot calls a drawing makes, as a table of functions: the real
// library, or a recorder in the tests.
#pragma once
#include <cstdint>
#include <cstdio>

struct plot_calls {
  void (*sdev)(const char* device);
  void (*sfile)(std::FILE* file);  // the open file a file device writes
  void (*scol0)(int32_t icol, int32_t r, int32_t g, int32_t b);
  void (*scolbg)(int32_t r, int32_t g, int32_t b);
  void (*init)();
  void (*fontld)(int32_t set);
  void (*font)(int32_t f);
  void (*ssub)(int32_t nx, int32_t ny);
  void (*adv)(int32_t page);
  void (*vpor)(double xmin, double xmax, double ymin, double ymax);
  void (*wind)(double xmin, double xmax, double ymin, double ymax);
  void (*col0)(int32_t icol);
  // How the next axes write their numbers where their options hold "o": the
  // decimals of x and of y, and y in units of 10^y_exponent.
  void (*labels)(int32_t x_decimals, int32_t y_decimals, int32_t y_exponent);
  void (*axes)(double x0, double y0, const char* xopt, double xtick, int32_t nxsub,
               const char* yopt, double ytick, int32_t nysub);
  void (*lab)(const char* x, const char* y, const char* title);
  void (*lsty)(int32_t style);
  void (*width)(double w);
  void (*line)(int32_t n, const double* x, const double* y);
  void (*poin)(int32_t n, const double* x, const double* y, int32_t code);
  void (*mtex)(const char* side, double disp, double pos, double just, const char* text);
  void (*end)();
  // Before init: the page in the device's units (pixels, points), and
  // whether it is upright on a portrait page.
  void (*spage)(int32_t width, int32_t height);
  void (*sori)(int32_t orientation);
  // Text at a point of the window, along dx, dy, justified by just.
  void (*ptex)(double x, double y, double dx, double dy, double just, const char* text);
  // Characters at `scale` times their default height.
  void (*schr)(double scale);
  // The height of a character as shares of the page's width and height.
  void (*char_share)(double* of_width, double* of_height);
};

// The library itself.
const plot_calls& plplot_calls();
