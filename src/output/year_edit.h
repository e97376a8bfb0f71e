// The edit of a result or summary file's year column: as many columns as
// the layout gives a year, the blank before it included (so that a year
// that fits reads as it always has), and as many as the earliest year needs
// where those are too few: a year before -999 is written, not asterisks.
#pragma once
#include <cstdint>
#include <string>

inline std::string year_edit(int32_t earliest, int32_t columns) {
  const int32_t need = int32_t(std::to_string(earliest).size());
  return "i" + std::to_string(need > columns ? need : columns);
}
