// Decade-format ring-width series: read the next one from a channel.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>
#include "model/series.h"

// While it lives, the stop for too many text lines on this thread names the
// file (a batch run reads several); an empty name, as in the dialogue, names
// none.
class trrw_stops_named {
 public:
  explicit trrw_stops_named(std::string_view file);
  ~trrw_stops_named();
  trrw_stops_named(const trrw_stops_named&) = delete;
  trrw_stops_named& operator=(const trrw_stops_named&) = delete;
};

// state is the running number of the series read; -999 (with count -999)
// when the file holds no further series. Stores at most capacity values
// (values[0] the first): a series with more returns count = capacity + 1 and
// leaves the rest unread. decimals: 2 or 3 as the terminator tells the
// precision, 0 for a block. line is the last line read, or the title of a "#"
// block. Returns how the series ended; cut_off comes with state -999, and id
// names the series. With inside, the title lines met after the series' first
// decade line are counted there, with the first one's line of the file.
series_end trrw_read(int32_t capacity, id8& id, int32_t& first, int32_t& count,
                     std::vector<float>& values, int32_t& decimals, int32_t& state,
                     int32_t channel, line80& line, titles_inside* inside = nullptr);

// Values on the first line of a series that starts in year first.
int32_t first_line_values(int32_t first);
