// The numbers along an axis: as many decimals as its tick step needs, so that
// an axis stepped by 2.5 reads 0.0, 2.5, 5.0 and not 0, 3, 5.
#pragma once
#include <cstdint>
#include <string>

struct axis_numbers {
  int32_t decimals = 0;
  int32_t exponent = 0;  // the numbers are written in units of 10^exponent
};

// The fewest decimals (at most 9) that write the step to within a millionth
// of itself; 0 for a step of 0 (PLplot's own steps) or below.
int32_t tick_decimals(float step);

// The numbers of an axis from lo to hi stepped by step. Numbers wider than
// four characters would run into the axis label; when a power of ten makes
// them narrower, they are written in its units, the power once beside the
// axis.
axis_numbers numbers_for(float lo, float hi, float step);

// The number of a tick at value v, into s (room for len characters with the
// terminating NUL). Rounding noise next to zero is written as zero.
void tick_text(double v, axis_numbers n, char* s, int32_t len);

// The power beside a scaled axis, in PLplot's text escapes: "(x10#u-2#d)".
std::string exponent_text(int32_t exponent);
