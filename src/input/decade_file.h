// A ring-width file in the decade layout: decade lines, title lines and
// self-describing "#" blocks, read series by series.
#pragma once
#include <cstdint>
#include <string>
#include "input/rwseries.h"

// How the file ended: inside a series (named), whose values are dropped.
struct decade_end {
  bool dropped = false;
  std::string dropped_id;  // 8 characters, as stored
};

// Reads the file open on channel from its first line, every series in order
// to take (its values the first capacity of them; count capacity + 1 for a
// series with more). Title lines are shown on the console as they come.
decade_end read_decade(int32_t channel, int32_t capacity, const rw_take& take);
