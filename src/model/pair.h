// Everything one pair of files comes to: its series, their offsets and what
// the computation made of them. Each pair owns its own.
#pragma once
#include <vector>
#include "model/offsets.h"
#include "model/result.h"
#include "model/series.h"

struct pair_data {
  name30 rw_name;  // the ring-width file's name as the layouts show it
  series_file rw;
  std::vector<offset> offsets;  // one a series
  pair_result result;
};
