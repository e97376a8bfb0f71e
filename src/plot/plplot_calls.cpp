/*
 * Binds the drawing code's table of calls to PLplot, mostly one function to one library call. Axis
 * numbers are the exception: labels stores their form in the shared numbers array, and PLplot
 * calls label back while it draws the axes, so labels has to run before axes.
 */
#include <plplot/plplot.h>

#include "plot/calls.h"
#include "plot/ticks.h"

namespace {

// How the x and the y numbers of the axes being drawn are written.
axis_numbers numbers[2];

// PLplot's callback for one axis number: writes the text into s, which holds len characters. Any
// axis other than x takes the y form.
void label(PLINT axis, PLFLT value, char* s, PLINT len, PLPointer) {
  tick_text(value, numbers[axis == PL_X_AXIS ? 0 : 1], s, len);
}

void sdev(const char* d) { plsdev(d); }
void sfile(std::FILE* f) { plsfile(f); }
void scol0(int32_t i, int32_t r, int32_t g, int32_t b) { plscol0(i, r, g, b); }
void scolbg(int32_t r, int32_t g, int32_t b) { plscolbg(r, g, b); }
void init() { plinit(); }
void fontld(int32_t s) { plfontld(s); }
void font(int32_t f) { plfont(f); }
void ssub(int32_t x, int32_t y) { plssub(x, y); }
void adv(int32_t p) { pladv(p); }
void vpor(double a, double b, double c, double d) { plvpor(a, b, c, d); }
void wind(double a, double b, double c, double d) { plwind(a, b, c, d); }
void col0(int32_t i) { plcol0(i); }
void labels(int32_t x, int32_t y, int32_t y_exponent) {
  // The x numbers have no exponent, only the y numbers can be given one.
  numbers[0] = {x, 0};
  numbers[1] = {y, y_exponent};
  plslabelfunc(label, nullptr);
}
void axes(double x0, double y0, const char* xo, double xt, int32_t nx, const char* yo, double yt,
          int32_t ny) {
  plaxes(x0, y0, xo, xt, nx, yo, yt, ny);
}
void lab(const char* x, const char* y, const char* t) { pllab(x, y, t); }
void lsty(int32_t s) { pllsty(s); }
// This library's plwidth draws the widths the older plwid took.
void width(double w) { plwidth(w); }
void line(int32_t n, const double* x, const double* y) { plline(n, x, y); }
void poin(int32_t n, const double* x, const double* y, int32_t code) { plpoin(n, x, y, code); }
void mtex(const char* s, double d, double p, double j, const char* t) { plmtex(s, d, p, j, t); }
void end() { plend(); }
void spage(int32_t w, int32_t h) { plspage(0, 0, w, h, 0, 0); }
void sori(int32_t o) { plsori(o); }
void ptex(double x, double y, double dx, double dy, double j, const char* t) {
  plptex(x, y, dx, dy, j, t);
}
// The 0 leaves the default character height alone; scale applies to that default, so repeated
// calls do not multiply.
void schr(double scale) { plschr(0, scale); }
// The current character height as a share of the subpage's width and of its height, all measured
// in mm. A height of 4 on a subpage 200 wide and 100 high gives 0.02 and 0.04. A subpage without
// extent gives 0.02 instead of a division by zero.
void char_share(double* w, double* h) {
  PLFLT def = 0, ht = 0, x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  plgchr(&def, &ht);
  plgspa(&x0, &x1, &y0, &y1);
  *w = x1 > x0 ? ht / (x1 - x0) : 0.02;
  *h = y1 > y0 ? ht / (y1 - y0) : 0.02;
}

// Filled by position, so the order must match the members of plot_calls. Several neighbours, such
// as fontld and font, have the same signature, and swapping them would still compile.
const plot_calls real = {sdev, sfile, scol0, scolbg, init, fontld, font, ssub,  adv,  vpor, wind,
                         col0, labels, axes, lab, lsty, width, line, poin, mtex, end,
                         spage, sori, ptex, schr, char_share};

}  // namespace

const plot_calls& plplot_calls() { return real; }
