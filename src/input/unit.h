// Values on file as whole numbers of a declared unit, and their conversion to
// millimetres in single precision.
#pragma once
#include <cstdint>

// num/den millimetres, kept in lowest terms.
struct unit {
  int64_t num = 1, den = 100;
};

unit make_unit(int64_t num, int64_t den);
// 10^p millimetres, for |p| up to 9.
unit power_of_ten(int32_t p);

// v units in millimetres. Hundredths and thousandths give the floats a decade
// file of that precision gives: float(v) * 0.01f, then * 0.1f for thousandths.
float millimetres(int64_t v, unit u);

// The decimals of a measurement in u: 2 for hundredths, 3 for thousandths,
// 0 for any other unit.
int32_t decimals_of(unit u);
