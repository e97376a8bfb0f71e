// Decade-format ring-width series: read the next one from a channel, or
// write one to a channel.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "tables/tables.h"

// The file this thread reads, named in the stop for too many text lines (a
// batch run reads several); empty, as in the dialogue, names none.
void name_trrw_stops(std::string_view file);

// state is the running number of the series read; -999 (with count -999)
// when the file holds no further series. Stores at most capacity values: a
// series with more returns count = capacity + 1 and leaves the rest unread.
// line is the last line read, or the title of a "#" block. Returns how the
// series ended; cut_off comes with state -999, and id names the series.
series_end trrw_read(int32_t capacity, id8& id, int32_t& first, int32_t& count,
               vec<float, max_year>& values, int32_t& state, int32_t channel, line80& line);

// Values 1..count times 1000, from year first on, closed by -9999; nothing
// for a count below 1.
void trrw_write(const id8& id, int32_t first, int32_t count, const vec<float, max_year>& values,
                int32_t channel);

// Values on the first line of a series that starts in year first.
int32_t first_line_values(int32_t first);
