#include "input/decade_file.h"

#include <vector>

#include "input/trrw.h"

decade_end read_decade(int32_t channel, int32_t capacity, const rw_take& take) {
  std::vector<float> values;
  int32_t state = 0;
  line80 line;
  decade_end end;
  for (;;) {
    id8 id;
    rw_series s;
    const series_end e = trrw_read(capacity, id, s.first, s.count, values, s.decimals, state, channel, line,
                                     &s.titles);
    if (state == -999) {
      // A series that the end of the file cut off is dropped; batch runs say so.
      end.dropped = e == series_end::cut_off;
      if (end.dropped) end.dropped_id = std::string(id.all());
      return end;
    }
    s.id = std::string(id.all());
    s.end = e;
    s.values = std::move(values);
    values = {};
    if (!take(s)) return end;
  }
}
