// The yearly means of a pair for the CSV export.
#pragma once
#include <cstdint>
#include <vector>
#include "model/result.h"
#include "model/series.h"

// Over the pair's span of years (entry 0 its first year).
struct export_means {
  int32_t first_year = 0, last_year = -1;
  std::vector<int32_t> depth;      // series with a ring that year
  std::vector<int32_t> bai_count;  // increments in the increment mean
  std::vector<float> rw;           // mm
  std::vector<float> ba;           // pi r^2, cm^2
  std::vector<float> bai;          // cm^2
  std::vector<float> bai_biweight; // cm^2, of the same increments
};

// The sample depth; the ring-width and basal-area means counted as the
// summary files count them (the basal area in cm^2, before the result files'
// division by 100); the increment mean over measured increments only (not a
// series' first year) that are not negative, and Tukey's biweight mean of
// those increments.
export_means export_pair(const series_file& f, const pair_result& r);
