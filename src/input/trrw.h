// Decade-format ring-width series: read one ("MR") or write one ("MW").
#pragma once
#include <cstdint>
#include "tables/tables.h"

// A read call stores at most capacity values; a series with more returns
// count = capacity + 1 and leaves the rest of the series unread.
void trrw(int32_t capacity, id8& id, int32_t& first, int32_t& count, vec<float, max_year>& values,
          vec<int32_t, max_year>& counts, int32_t& state, int32_t channel, int32_t listing,
          const fmt::text<2>& mode, line80& line);

// Values on the first line of a series that starts in year first.
int32_t first_line_values(int32_t first);
