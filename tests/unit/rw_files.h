// Ring-width files for tests: files held in memory by name, a series written
// in the decade layout, and the series of a file as the run flow reads them
// with trrw.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "files/channel.h"
#include "input/trrw.h"
#include "model/limits.h"
#include "model/series.h"

namespace {

// Files of a test, in memory: while the object lives every name the program
// opens is looked up among them, not on disk.
struct test_files {
  fio::memory_files m;
  test_files() { fio::attach_files(&m); }
  ~test_files() { fio::attach_files(nullptr); }
  test_files(const test_files&) = delete;
  test_files& operator=(const test_files&) = delete;
  // A new file of that text; its name.
  std::string add(const std::string& text) {
    std::string name = "rw" + std::to_string(m.files.size()) + ".txt";
    m.files[name] = text;
    return name;
  }
};

// The series of one file as the run flow reads them: one trrw call each.
struct read_series_values {
  std::string id;
  int32_t first, count;
  std::vector<float> v;
};

struct reader {
  std::vector<float> values;
  int32_t decimals = 0;
  int32_t state = 0;
  line80 line;
  std::string dropped;  // the series the end of the file cut off, if any
  std::vector<read_series_values> all(const std::string& text, int32_t capacity = max_year) {
    test_files files;
    fio::open_in(14, files.add(text));
    std::vector<read_series_values> out;
    for (;;) {
      id8 id;
      int32_t first = 0, count = 0;
      if (trrw_read(capacity, id, first, count, values, decimals, state, 14, line) == series_end::cut_off)
        dropped = id.trim();
      if (state == -999) break;
      read_series_values s{std::string(id.all()), first, count, {}};
      for (int32_t j = 0; j < count && j < int32_t(values.size()); j++) s.v.push_back(values[size_t(j)]);
      out.push_back(s);
    }
    fio::close(14);
    return out;
  }
};

// Values already in file units, the terminator included among them.
[[maybe_unused]] std::string decade_text(const std::string& id, int32_t first, const std::vector<int32_t>& v) {
  std::string s;
  char b[32];
  for (size_t i = 0, year = size_t(first), k = size_t(first_line_values(first)); i < v.size();
       year += k, k = 10) {
    std::snprintf(b, sizeof b, "%-8.8s%4d", id.c_str(), int(year));
    s += b;
    for (size_t j = 0; j < k && i < v.size(); j++, i++) {
      std::snprintf(b, sizeof b, "%6d", v[i]);
      s += b;
    }
    s += "\n";
  }
  return s;
}

}  // namespace
