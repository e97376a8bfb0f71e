// A self-describing series block: title lines, a header with count, first
// year and value format, then the values under that format.
#pragma once
#include <cstdint>
#include <vector>
#include "model/series.h"

// A header count above capacity is returned as it is, with no value read;
// otherwise values holds the count values (as far as they were read).
// Returns block_bad_value or block_cut_off after the console message of
// either, else ok.
series_end datar(line80& title, int32_t& count, std::vector<float>& values, int32_t& first,
           int32_t channel, int32_t capacity);
