// The numbers along the plot axes: the decimals their steps need.
#include <gtest/gtest.h>

#include <string>

#include "plot/ticks.h"

namespace {

std::string text(double v, axis_numbers n) {
  char s[64];
  tick_text(v, n, s, sizeof s);
  return s;
}

TEST(plot_ticks, decimals_follow_the_step) {
  struct { float step; int32_t decimals; } cases[] = {
      {2.5f, 1},   {0.25f, 2},  {12.0f, 0},    {1.0f, 0},     {0.12f, 2}, {0.6f, 1},
      {0.0012f, 4}, {1e-5f, 5}, {120.0f, 0},   {-0.5f, 1},    {0.0f, 0},  {1.2e-12f, 9},
  };
  for (auto& c : cases) EXPECT_EQ(tick_decimals(c.step), c.decimals) << c.step;
}

TEST(plot_ticks, numbers_state_their_value) {
  struct { float lo, hi, step; const char* first; const char* second; const char* last; } cases[] = {
      {0, 7.5f, 2.5f, "0.0", "2.5", "7.5"},
      {0, 1.0f, 0.25f, "0.00", "0.25", "1.00"},
      {1850, 1862, 1, "1850", "1851", "1862"},
      {-3.2f, 4, 0.8f, "-3.2", "-2.4", "4.0"},
      // Four characters at most: these are written in hundredths, "(x10^-2)".
      {0.0036f, 0.0144f, 0.0012f, "0.36", "0.48", "1.44"},
      {0, 540000, 60000, "0.0", "0.6", "5.4"},
      // Scaling would not make these narrower.
      {999.9996f, 1000.0104f, 0.0012f, "999.9996", "1000.0008", "1000.0104"},
  };
  for (auto& c : cases) {
    axis_numbers n = numbers_for(c.lo, c.hi, c.step);
    EXPECT_EQ(text(c.lo, n), c.first) << c.lo;
    EXPECT_EQ(text(double(c.lo) + double(c.step), n), c.second) << c.lo;
    EXPECT_EQ(text(c.hi, n), c.last) << c.lo;
  }
  EXPECT_EQ(numbers_for(0.0036f, 0.0144f, 0.0012f).exponent, -2);
  EXPECT_EQ(exponent_text(-2), "(x10#u-2#d)");
  // A tick that misses zero by a rounding error is zero.
  EXPECT_EQ(text(-1e-9, {2, 0}), "0.00");
}

}  // namespace
