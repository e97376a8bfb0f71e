#include "input/trrw.h"

#include <string>

#include "files/channel.h"
#include "files/fail.h"
#include "files/io.h"
#include "format/messages.h"
#include "input/datar.h"
#include "input/decade.h"

namespace {

thread_local std::string stops_name;

[[noreturn]] void over_25_lines() {
  if (stops_name.empty()) fio::stop("Sbr TRRW:  Over 25 text lines", 1);
  fio::stop(" File " + stops_name + ": Sbr TRRW:  Over 25 text lines", 1);
}

}  // namespace

trrw_stops_named::trrw_stops_named(std::string_view file) { stops_name = std::string(file); }
trrw_stops_named::~trrw_stops_named() { stops_name.clear(); }

using fio::it;

int32_t first_line_values(int32_t first) {
  int32_t r = first % 10;
  if (first >= 0) return 10 - r;
  return r != 0 ? -r : 10;
}

namespace {

bool blank(const line80& line) { return line.trim().empty(); }

// The next line as "(A80)" reads it (cut or padded to 80 columns), taken from
// the channel without the statement: this is done for every line of every
// ring-width file. False at the end of the file or on a failure to read it,
// which the series loop takes as the end; a line that never ends ends the run
// as the statement would.
bool next_line(int32_t channel, line80& line) {
  fio::source* src = fio::in_channel(channel);
  if (!src) return false;
  fio::record r;
  switch (src->next(r)) {
    case fio::rs::ok:
      line.set(std::string_view(r.s, size_t(r.len < 80 ? r.len : 80)));
      return true;
    case fio::rs::too_long:
      fio::fail(fio::msg::in_long, "READ", channel);
    case fio::rs::end:
    case fio::rs::fail:
      break;
  }
  return false;
}

}  // namespace

series_end trrw_read(int32_t capacity, id8& id, int32_t& first, int32_t& count,
                     std::vector<float>& values, int32_t& decimals, int32_t& state,
                     int32_t channel, line80& line, titles_inside* inside) {
  const fio::program& decade = fio::fixed<"(A,T9,I4,10I6)">();
  count = 0;
  decimals = 0;
  values.clear();
  int32_t decades = 0, titles = 0;
  state = (state > 0 ? state : 0) + 1;
  for (;;) {
    if (!next_line(channel, line)) {
      count = -999;
      state = -999;
      return decades > 0 ? series_end::cut_off : series_end::ok;
    }
    if (count == 0 && line.c[79] == '#') {
      fio::backspace(channel);
      const series_end e = datar(line, count, values, first, channel, capacity);
      if (count < 0 || count > capacity) values.clear();
      id.set(line.all().substr(0, 8));
      // A block that ends before its header ends the file's series.
      if (count == -999) state = -999;
      return e;
    }
    // A blank line where a series would start starts none.
    if (decades == 0 && blank(line)) continue;
    id8 lid;
    int32_t year = 0;
    int32_t v[10] = {};
    // Lines of digits, blanks and signs are read directly; every other line
    // by the statement, which also tells a title line by its failure.
    if (!decade_line(line.c, 80, lid.c, year, v) &&
        fio::read_internal(line.all(), decade,
                           {it(lid), it(year), fio::run(v, 10)}, fio::on_err) != fio::done) {
      if (++titles > 25) over_25_lines();
      if (inside && decades > 0 && inside->count++ == 0)
        inside->first_line = int32_t(fio::in_channel(channel)->lines);
      fio::write(fio::con, fio::fixed<"(/,1X,'Title of data:'/A)">(), {it(line)});
      continue;
    }
    int32_t k = 10;
    if (++decades == 1) {
      id = lid;
      first = year;
      k = first_line_values(first);
    }
    for (int32_t j = 0; j < k; j++) {
      if (v[j] == -9999) {
        for (float& x : values) x = x * 0.1f;
        decimals = 3;
        return series_end::ok;
      }
      if (v[j] == 999) {
        decimals = 2;
        return series_end::ok;
      }
      if (count == capacity) {
        count = capacity + 1;
        return series_end::ok;
      }
      count++;
      values.push_back(float(v[j]) * 0.01f);
    }
  }
}
