// One series' computed history as plain values, over its own years.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "input/series_offsets.h"

struct core_result {
  std::string id;              // as the tables keep it, without trailing blanks
  int32_t first = 0;           // year of the first value
  int32_t decimals = 0;        // of the widths as measured; 0 not known
  offset_method method = offset_method::pith;
  std::string tree;            // empty: not in a tree
  std::vector<float> rw_mm;    // one a year from first
  std::vector<float> radius_cm;
  std::vector<float> ba_cm2;   // pi r^2
  std::vector<float> bai_cm2;  // [0], the first year's, is not measured
  int32_t last() const { return first + int32_t(rw_mm.size()) - 1; }
};
