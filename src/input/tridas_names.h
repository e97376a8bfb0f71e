// Identifiers for the measurement series of a TRiDaS document as the R
// package's read.tridas makes them from the titles of the element, sample,
// radius and series: each level's title where that level tells series apart
// (more than one of it under its parent, or more than one element in the
// file), and the series' own title where it tells them apart or where no
// other level does.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct titled_path {
  int32_t element = 0, sample = 0, radius = 0;  // which one in the file, counted from 1
  std::string element_title, sample_title, radius_title, series_title;
};

// The identifier of each series, for series in the file's order.
std::vector<std::string> composite_titles(const std::vector<titled_path>& paths);
