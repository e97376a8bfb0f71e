/*
 * Finds the precision at which widths are whole units and writes them from integer digits. Both
 * public functions rest on whole_units, so a width that fails it falls back to csv_number.
 */
#include "output/measured_text.h"

#include <charconv>
#include <cmath>

#include "input/unit.h"
#include "output/csv_text.h"

namespace {

int64_t scaled(float mm, int32_t decimals) {
  double x = double(mm);
  for (int32_t i = 0; i < decimals; i++) x *= 10.0;
  return std::llround(x);
}

bool whole_units(float mm, int32_t decimals) {
  if (!std::isfinite(mm) || std::fabs(mm) > 1e9f) return false;
  return millimetres(scaled(mm, decimals), power_of_ten(-decimals)) == mm;
}

}  // namespace

int32_t measured_decimals(std::span<const float> widths_mm) {
  // An empty span passes the first test and gives 2.
  for (int32_t d = 2; d <= 3; d++) {
    bool all = true;
    for (float w : widths_mm) all = all && whole_units(w, d);
    if (all) return d;
  }
  return 0;
}

void measured_text(std::string& line, float mm, int32_t decimals) {
  if (decimals <= 0 || !whole_units(mm, decimals)) {
    csv_number(line, mm);
    return;
  }
  const int64_t n = scaled(mm, decimals);
  const uint64_t a = uint64_t(n < 0 ? -n : n);
  std::string digits = std::to_string(a);
  // Leaves a digit before the point: 0.067 with 3 decimals gives "67", padded to "0067" and
  // written 0.067.
  if (digits.size() <= size_t(decimals)) digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
  if (n < 0) line += '-';
  line.append(digits, 0, digits.size() - size_t(decimals));
  line += '.';
  line.append(digits, digits.size() - size_t(decimals));
}
