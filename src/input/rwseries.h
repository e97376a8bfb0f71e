// A series as the readers of the table formats hand it over, and the one
// fault that ends such a file.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "model/series.h"

struct rw_series {
  std::string id;             // as written; the tables keep its first 8 characters
  int32_t first = 0;          // year of the first value
  int32_t count = 0;          // capacity + 1 for a series longer than the reader may store
  std::vector<float> values;  // millimetres; none when count is capacity + 1
  int32_t line = 0;           // line of the file where the series starts
  int32_t decimals = 0;       // of the measurement: 2 hundredths, 3 thousandths, 0 not known
  series_end end = series_end::ok;
  titles_inside titles;  // decade files only
};

// A series begun at a line of its file, its values yet to come.
inline rw_series begun(std::string id, int32_t first, int32_t count, int32_t line) {
  rw_series s;
  s.id = std::move(id);
  s.first = first;
  s.count = count;
  s.line = line;
  return s;
}

struct rw_fault {
  std::string series;  // identifier as written; empty before any is known
  int32_t line = 0;
  std::string what;
};

// Takes one series, its values with it if it will; false stops the reading
// there.
using rw_take = std::function<bool(rw_series&)>;

// The line that ends the run on a fault: " File <name>, series <id>, line <n>: <what>".
std::string fault_message(std::string_view file, const rw_fault& f);

// Text from a file quoted in a message, cut short when long.
std::string quoted(std::string_view text);
