// Ring widths as they were measured: a width read as 67 hundredths of a mm
// is the float 67 * 0.01f, which prints as 0.66999996 at its shortest; the
// CSV files write the decimal that was measured, 0.67.
#pragma once
#include <cstdint>
#include <span>
#include <string>

// The decimals of a series' precision (2 for hundredths, 3 for thousandths)
// where every width is the float the readers make of a whole number of that
// unit, else 0: then no decimal value is known and the shortest text is
// written. Hundredths are tried first, so a thousandths series whose values
// are all whole hundredths gets 2.
int32_t measured_decimals(std::span<const float> widths_mm);

// The width as the decimal of that precision (decimals 1 to 3), or, with 0,
// the shortest text that reads back to the float.
void measured_text(std::string& line, float mm, int32_t decimals);
