// A ring-width file's series as the readers hand them over, whatever the
// layout: each with its identifier, its first year and its widths.
#pragma once
#include <cstdint>
#include <vector>
#include "model/names.h"

// How reading a series ended, beyond what the series holds: the file ended
// inside it (its values are dropped), or inside the values of its "#" block,
// or a value of its block did not fit the block's format (the block keeps
// what was read).
enum class series_end : uint8_t { ok, cut_off, block_cut_off, block_bad_value };

// Lines inside a decade series that are no decade line (a letter in a value
// field): read as titles and passed over, so that every value after one is
// dated a decade early. The first such line of the file and how many.
struct titles_inside {
  int32_t first_line = 0;
  int32_t count = 0;
};

struct series {
  id8 id;
  int32_t first = 0;          // year of the first ring, numbered astronomically (0 is 1 BC)
  std::vector<float> widths;  // mm, one a year from first on
  series_end end = series_end::ok;
  int32_t decimals = 0;       // of the measurement: 2 hundredths, 3 thousandths, 0 not known
  titles_inside titles;       // decade files only

  int32_t rings() const { return int32_t(widths.size()); }
  int32_t last() const { return first + rings() - 1; }
  bool holds(int32_t year) const { return year >= first && year <= last(); }
  float width(int32_t year) const { return widths[size_t(year - first)]; }
};

struct series_file {
  std::vector<series> all;
  // The years of every series, from the earliest first year to the latest
  // last one; first > last when the file holds no series.
  int32_t first = 9999, last = -9999;
  // The file ended inside a series, dropped_id, whose values are lost.
  bool dropped = false;
  id8 dropped_id;

  int32_t count() const { return int32_t(all.size()); }
  int32_t years() const { return last >= first ? last - first + 1 : 0; }
};
