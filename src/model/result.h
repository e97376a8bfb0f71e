// What the computation makes of a pair: each series' radius history, basal
// area and increment, and the pair's yearly means.
#pragma once
#include <cstdint>
#include <vector>

struct series_result {
  // Each over the series' own years, from its first year on.
  std::vector<float> radius;  // cm, at the end of the year
  std::vector<float> ba;      // pi r^2 / 100, r in cm, as the result files hold it
  std::vector<float> bai;     // cm^2; 0 in the first year
};

// Over the pair's span of years: the means the summary files and the means
// plot show, 0 where a year has no value to count.
struct year_means {
  int32_t first = 0;  // year of entry 0
  std::vector<float> rw, ba, bai;
  // The values in each mean: every ring, basal areas and increments that are
  // not negative (a series' first year counts an increment of 0).
  std::vector<int32_t> rw_n, ba_n, bai_n;
  int32_t years() const { return int32_t(rw.size()); }
};

struct pair_result {
  std::vector<series_result> series;
  year_means means;
};
