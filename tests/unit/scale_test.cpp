/*
 * Checks how scale picks a rounded axis for a data range and a wanted tick count. One test
 * compares its results with a table, one feeds it input it must decline, and one uses the same
 * variables for input and output. Outputs are preset to values other than the expected results, so
 * a call that stores nothing fails.
 */
#include "plot/scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct scale_case {
  float data_min, data_max;
  int32_t ticks;
  float axis_min, tick_step, axis_max;
};

// Results as the table shows them; compared within about one unit in the last
// place of a float, so a changed operation order shows.
const scale_case cases[] = {
    {1900, 2000, 10, 1896, 12, 2004},
    {1701, 1980, 10, 1680, 40, 2040},
    {1850, 1990, 10, 1840, 16, 1984},
    {0.2f, 3.7f, 10, 0, 0.4f, 3.6f},
    {0.01f, 0.35f, 10, 0, 0.04f, 0.36f},
    {0, 45.3f, 10, 0, 6, 54},
    {-3, 4, 10, -3.2f, 0.8f, 4},
    {-5, -1, 10, -5.5f, 0.5f, -1},
    {0, 0, 10, 0, 0.12f, 1.08f},
    {5, 5, 10, 0, 0.6f, 5.4f},
    {3, 3, 10, 0, 0.4f, 3.6f},
    {-2, -2, 10, -2.25f, 0.25f, 0},
    {-0.5f, -0.5f, 10, -0.54f, 0.06f, 0},
    {1000, 1000.004f, 10, 0, 120, 1080},
    {1000, 1000.01f, 10, 999.9996f, 0.0012f, 1000.0104f},
    {1900, 2000, 2, 1900, 100, 2000},
    {1900, 2000, 5, 1900, 25, 2000},
};

TEST(scale, table_of_results) {
  for (const scale_case& c : cases) {
    float lo = 7, step = 7, hi = 7;
    int32_t st = 7;
    scale(c.data_min, c.data_max, c.ticks, lo, step, hi, st);
    // Scaled by both ends together, so an end of 0 still gets room from the other: 1896 and 2004
    // allow 2e-7 * 3900 + 1e-7, about 0.00078.
    float tol = 2e-7f * (std::fabs(c.axis_min) + std::fabs(c.axis_max)) + 1e-7f;
    SCOPED_TRACE(testing::Message() << c.data_min << " .. " << c.data_max << " / " << c.ticks);
    EXPECT_EQ(st, 0);
    EXPECT_NEAR(lo, c.axis_min, tol);
    EXPECT_NEAR(step, c.tick_step, 2e-7f * c.tick_step);
    EXPECT_NEAR(hi, c.axis_max, tol);
  }
}

TEST(scale, declines_and_leaves_outputs) {
  // A reversed range, then a good range with too few ticks; 2 is the smallest count the table
  // above has accepted.
  struct { float lo, hi; int32_t ticks; } bad[] = {
      {1000000.0f, -1000000.0f, 10}, {1, 2, 1}, {1, 2, 0}};
  for (auto& b : bad) {
    float lo = 3, step = 4, hi = 5;
    int32_t st = 0;
    scale(b.lo, b.hi, b.ticks, lo, step, hi, st);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(step, 4);
    EXPECT_EQ(hi, 5);
  }
}

// display passes its axis range as both data and axis range.
TEST(scale, same_variables_in_and_out) {
  // The results overwrite the data range, so storing lo must not disturb the later steps.
  float lo = 1850, hi = 1990, step = 0;
  int32_t st = 1;
  scale(lo, hi, 10, lo, step, hi, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(lo, 1840);
  EXPECT_EQ(step, 16);
  EXPECT_EQ(hi, 1984);
}

}  // namespace
