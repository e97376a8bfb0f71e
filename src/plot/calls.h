// The PLplot calls a drawing makes, as a table of functions: the real
// library, or a recorder in the tests.
#pragma once
#include <cstdint>

struct plot_calls {
  void (*sdev)(const char* device);
  void (*sfnam)(const char* file);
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
  void (*axes)(double x0, double y0, const char* xopt, double xtick, int32_t nxsub,
               const char* yopt, double ytick, int32_t nysub);
  void (*lab)(const char* x, const char* y, const char* title);
  void (*lsty)(int32_t style);
  void (*width)(double w);
  void (*line)(int32_t n, const double* x, const double* y);
  void (*mtex)(const char* side, double disp, double pos, double just, const char* text);
  void (*end)();
};

// The library itself.
const plot_calls& plplot_calls();

// Where drawings go: by default the library, each drawing in a child
// process. Tests point this at a recorder, which is then called in-process.
void use_calls(const plot_calls* c);
const plot_calls* test_calls();
