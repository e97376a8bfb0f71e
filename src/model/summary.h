// What the summary files keep of each pair: its name and its yearly means
// over its own span of years.
#pragma once
#include <cstdint>
#include <vector>
#include "model/pair.h"

struct pair_summary {
  name30 name;
  int32_t first = 9999, last = -9999;  // the pair's span; first > last: none
  bool any = false;                    // the pair has series: its span widens the run's
  year_means means;
};

// Only the means themselves: a run keeps one of these for every pair.
pair_summary summary_of(const pair_data& p);
