#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/channel.h"
#include "model/names.h"
#include "output/decade_out.h"

namespace {

// One series written in mode "MW"; the file's text.
std::string write_series(int32_t first, const std::vector<float>& values) {
  id8 id("W1");
  int32_t count = int32_t(values.size());
  fio::memory_sink file;
  fio::attach(16, file);
  decade_series(16, id.c, first, values.data(), count);
  fio::close(16);
  return file.text;
}

TEST(decade_series, thousandths_rounded_half_away_from_zero) {
  EXPECT_EQ(write_series(1905, {0.0125f, -0.0125f, 0.0004f, 2.3456f, -1.5f}),
            "W1      1905    13   -13     0  2346 -1500\n"
            "W1      1910 -9999\n");
}

// A value of 1 mm is written as 1000, six columns wide.
std::string ones(int n) {
  std::string s;
  for (int j = 0; j < n; j++) s += "  1000";
  return s;
}

TEST(decade_series, decade_lines_and_end_mark) {
  EXPECT_EQ(write_series(1901, std::vector<float>(25, 1.0f)),
            "W1      1901" + ones(9) + "\nW1      1910" + ones(10) + "\nW1      1920" + ones(6) +
                " -9999\n");
  // A last value that fills its line: the end mark gets a line of its own.
  EXPECT_EQ(write_series(1901, std::vector<float>(29, 1.0f)),
            "W1      1901" + ones(9) + "\nW1      1910" + ones(10) + "\nW1      1920" + ones(10) +
                "\nW1      1930 -9999\n");
}

TEST(decade_series, wide_values_and_empty_series) {
  // 1000 mm and -100 mm need seven columns.
  EXPECT_EQ(write_series(1990, {999.999f, 1000.0f, -100.0f, -99.999f}),
            "W1      1990999999************-99999 -9999\n");
  EXPECT_EQ(write_series(1990, {}), "");
}

}  // namespace
