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
    {1850, 1990, 10, 1840, 16, 2000},
    {0.2f, 3.7f, 10, 0, 0.4f, 4},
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
  float lo = 1850, hi = 1990, step = 0;
  int32_t st = 1;
  scale(lo, hi, 10, lo, step, hi, st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(lo, 1840);
  EXPECT_EQ(step, 16);
  EXPECT_EQ(hi, 2000);
}

// Spans the plots meet, with the axis the centred rule of ten ticks places
// (rule_*) and the axis drawn. Where the rule's axis holds the data it is
// drawn as it is; where it cuts data off, the end that cuts moves out by one
// step.
struct span_case {
  const char* what;
  float data_min, data_max;
  float rule_min, rule_step, rule_max;
  float axis_min, tick_step, axis_max;
};

const span_case spans[] = {
    {"a long chronology", 626, 1983, 640, 160, 2080, 480, 160, 2080},
    {"every year the tables hold", 1, 2010, 0, 250, 2250, 0, 250, 2250},
    {"one year", 1983, 1983, 0, 250, 2250, 0, 250, 2250},
    {"constant ring widths", 2.5f, 2.5f, 0, 0.3f, 2.7f, 0, 0.3f, 2.7f},
    {"all increments zero", 0, 0, 0, 0.12f, 1.08f, 0, 0.12f, 1.08f},
    {"negative values", -3.7f, -0.2f, -3.6f, 0.4f, 0, -4, 0.4f, 0},
    {"negative values held", -5, -1, -5.5f, 0.5f, -1, -5.5f, 0.5f, -1},
    {"negative years", -50, 30, -60, 10, 30, -60, 10, 30},
    {"years before and after zero", -800, 1500, -900, 300, 1800, -900, 300, 1800},
    {"a span ending in the future", 1850, 2030, 1840, 20, 2020, 1840, 20, 2040},
    {"a span ending in the future held", 1990, 2100, 1968, 16, 2112, 1968, 16, 2112},
    {"a start missed by a rounding", 1800, 2060, 1800.0001f, 30, 2070.0002f, 1770.0001f, 30,
     2070.0002f},
    {"a series plot", 1850, 1990, 1840, 16, 1984, 1840, 16, 2000},
    {"a series plot held", 1719, 1990, 1680, 40, 2040, 1680, 40, 2040},
    {"ring widths from zero", 0.2f, 3.7f, 0, 0.4f, 3.6f, 0, 0.4f, 4},
    {"ring widths held", 0.35f, 1.80219f, 0.2f, 0.2f, 2, 0.2f, 0.2f, 2},
};

TEST(scale, every_value_lies_on_its_axis) {
  for (const span_case& c : spans) {
    SCOPED_TRACE(c.what);
    float lo = 7, step = 7, hi = 7;
    int32_t st = 7;
    scale(c.data_min, c.data_max, 10, lo, step, hi, st);
    EXPECT_EQ(st, 0);
    float tol = 2e-7f * (std::fabs(c.axis_min) + std::fabs(c.axis_max)) + 1e-7f;
    EXPECT_NEAR(lo, c.axis_min, tol);
    EXPECT_NEAR(step, c.tick_step, 2e-7f * c.tick_step);
    EXPECT_NEAR(hi, c.axis_max, tol);
    // Every value of the span, years one by one, on the axis.
    const int32_t n = 200;
    for (int32_t k = 0; k <= n; k++) {
      float v = c.data_min + (c.data_max - c.data_min) * float(k) / float(n);
      if (k == n) v = c.data_max;
      EXPECT_LE(lo, v);
      EXPECT_GE(hi, v);
    }
    // The rule's own axis wherever it held the data.
    if (c.rule_min <= c.data_min && c.rule_max >= c.data_max) {
      EXPECT_NEAR(lo, c.rule_min, tol);
      EXPECT_NEAR(hi, c.rule_max, tol);
      EXPECT_NEAR(step, c.rule_step, 2e-7f * c.tick_step);
    } else {
      EXPECT_NEAR(step, c.rule_step, 2e-7f * c.tick_step);
      EXPECT_TRUE(std::fabs(lo - c.rule_min) <= tol || std::fabs(hi - c.rule_max) <= tol)
          << "one end stays";
    }
  }
}

}  // namespace
