/*
 * Reduces and converts fractions of a millimetre; millimetres and decimals_of compare num and den
 * exactly, so 10/1000 counts as hundredths only once make_unit has reduced it.
 */
#include "input/unit.h"

#include <numeric>

unit make_unit(int64_t num, int64_t den) {
  int64_t g = std::gcd(num, den);
  // The gcd is 0 only for 0/0, which cannot be divided.
  if (g == 0) return {num, den};
  return {num / g, den / g};
}

unit power_of_ten(int32_t p) {
  int64_t t = 1;
  for (int32_t i = 0; i < (p < 0 ? -p : p); i++) t *= 10;
  return p < 0 ? unit{1, t} : unit{t, 1};
}

int32_t decimals_of(unit u) {
  if (u.num == 1 && u.den == 100) return 2;
  if (u.num == 1 && u.den == 1000) return 3;
  return 0;
}

float millimetres(int64_t v, unit u) {
  float x = float(v);
  if (u.num == 1 && u.den == 100) return x * 0.01f;
  if (u.num == 1 && u.den == 1000) return x * 0.01f * 0.1f;
  return x * (float(u.num) / float(u.den));
}
