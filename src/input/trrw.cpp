#include "input/trrw.h"

#include <cmath>

#include "fmt/channel.h"
#include "fmt/fail.h"
#include "fmt/io.h"
#include "fmt/messages.h"
#include "input/datar.h"
#include "input/decade.h"

namespace {

thread_local std::string stops_name;

[[noreturn]] void over_25_lines() {
  if (stops_name.empty()) fmt::stop("Sbr TRRW:  Over 25 text lines", 1);
  fmt::stop(" File " + stops_name + ": Sbr TRRW:  Over 25 text lines", 1);
}

}  // namespace

void name_trrw_stops(std::string_view file) { stops_name = std::string(file); }

using fmt::it;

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
  fmt::source* src = fmt::in_channel(channel);
  if (!src) return false;
  fmt::record r;
  switch (src->next(r)) {
    case fmt::rs::ok:
      line.set(std::string_view(r.s, size_t(r.len < 80 ? r.len : 80)));
      return true;
    case fmt::rs::too_long:
      fmt::fail(fmt::msg::in_long, "READ", channel);
    case fmt::rs::end:
    case fmt::rs::fail:
      break;
  }
  return false;
}

}  // namespace

series_end trrw_read(int32_t capacity, id8& id, int32_t& first, int32_t& count,
               vec<float, max_year>& values, int32_t& state, int32_t channel, line80& line) {
  const fmt::program& decade = fmt::fixed<"(A,T9,I4,10I6)">();
  if (capacity > max_year) capacity = max_year;
  count = 0;
  int32_t decades = 0, titles = 0;
  state = (state > 0 ? state : 0) + 1;
  for (;;) {
    if (!next_line(channel, line)) {
      count = -999;
      state = -999;
      return decades > 0 ? series_end::cut_off : series_end::ok;
    }
    if (count == 0 && line.c[79] == '#') {
      fmt::backspace(channel);
      const series_end e = datar(line, count, values, first, channel, capacity);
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
        fmt::read_internal(line.all(), decade,
                           {it(lid), it(year), fmt::run(v, 10)}, fmt::on_err) != fmt::done) {
      if (++titles > 25) over_25_lines();
      fmt::write(fmt::con, fmt::fixed<"(/,1X,'Title of data:'/A)">(), {it(line)});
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
        for (int32_t i = 1; i <= count; i++) values(i) = values(i) * 0.1f;
        return series_end::ok;
      }
      if (v[j] == 999) return series_end::ok;
      if (count == capacity) {
        count = capacity + 1;
        return series_end::ok;
      }
      count++;
      values(count) = float(v[j]) * 0.01f;
    }
  }
}

namespace {

// Thousandths of a value, rounded half away from zero; a value beyond any
// six-column field stays beyond it.
int32_t thousandths(float value) {
  float p = value * 1000.0f;
  if (!(std::fabs(p) < 2147483520.0f)) return INT32_MAX;
  return int32_t(std::lround(p));
}

}  // namespace

void trrw_write(const id8& id, int32_t first, int32_t count, const vec<float, max_year>& values,
                int32_t channel) {
  if (count < 1) return;
  int32_t year = first, i = 0, k = first_line_values(first);
  for (;;) {
    int32_t slot[10];
    bool end = false;
    for (int32_t j = 1; j <= k; j++) {
      if (++i > count) {
        slot[j - 1] = -9999;
        k = j;
        end = true;
        break;
      }
      slot[j - 1] = thousandths(values(i));
    }
    fmt::write(channel, fmt::fixed<"(A8,I4,10I6)">(), {it(id), it(year), fmt::run(slot, k)});
    if (end) return;
    year += k;
    k = 10;
  }
}

