// Radius, basal area and increment from the offsets labs record beside the
// pith estimate and the diameter: the distance to the pith, the diameter with
// the bark thickness, and Bakker's proportional method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/limits.h"
#include "pair_job.h"

namespace {

// The radii (cm) kept for the CSV export; stored basal areas pi r^2 / 100,
// increments pi (r^2 - r'^2).
void expect_radii(const job& t, int32_t i, int32_t first, const std::vector<double>& r) {
  for (size_t j = 0; j < r.size(); j++) {
    const int32_t y = first + int32_t(j);
    EXPECT_NEAR(t.radius(i, y), r[j], 2e-7 * r.back() * 4) << y;
    EXPECT_NEAR(t.ba(i, y), M_PI * r[j] * r[j] / 100, 2e-6 * r.back() * r.back()) << y;
    const double bai = j == 0 ? 0.0 : M_PI * (r[j] * r[j] - r[j - 1] * r[j - 1]);
    EXPECT_NEAR(t.bai(i, y), bai, 2e-5 * r.back() * r.back()) << y;
  }
}

TEST(offset_kinds, distance_to_the_pith) {
  auto t = pair_with(offset_method::distance);
  int32_t i = t->add_series(1901, {1.0f, 2.0f, 3.0f, 4.0f});
  t->off(i).distance = 5.0f;
  t->compute();
  // 5 + 1 + 2 + 3 + 4 = 15 mm: R = 1.5 cm at the end of 1904, then inwards
  // 1.5 - 0.4 = 1.1, 1.1 - 0.3 = 0.8, 0.8 - 0.2 = 0.6 cm.
  // Basal areas pi 0.0036, 0.0064, 0.0121, 0.0225; increments (cm2)
  // 0, pi (0.64 - 0.36) = 0.28 pi, 0.57 pi, 1.04 pi.
  expect_radii(*t, i, 1901, {0.6, 0.8, 1.1, 1.5});
  EXPECT_NEAR(t->bai(i, 1904), 1.04 * M_PI, 1e-5);
}

TEST(offset_kinds, diameter_under_bark) {
  auto t = pair_with(offset_method::diameter);
  t->under_bark = true;
  int32_t i = t->add_series(1950, {2.0f, 1.0f});
  t->off(i).diameter = 20.4f;
  t->off(i).bark = 0.2f;
  t->compute();
  // 20.4 / 2 - 0.2 = 10.0 cm at the end of 1951, 10.0 - 0.1 = 9.9 cm before:
  // basal areas pi 100 / 100 = pi and pi 98.01 / 100; increment 1.99 pi.
  expect_radii(*t, i, 1950, {9.9, 10.0});
  EXPECT_NEAR(t->ba(i, 1951), M_PI, 1e-6);
  EXPECT_NEAR(t->bai(i, 1951), 1.99 * M_PI, 1e-4);
}

TEST(offset_kinds, bakker_scales_the_core_to_the_diameter) {
  auto t = pair_with(offset_method::bakker);
  int32_t i = t->add_series(1901, {10.0f, 20.0f, 10.0f});
  t->off(i).pith = 5;
  t->off(i).distance = 10.0f;
  t->off(i).diameter = 20.0f;
  t->compute();
  // The core from the pith: 10 mm in 5 missing rings of 2 mm, then 10, 20
  // and 10 mm: 20, 40 and 50 mm at the ends of 1901 to 1903. The radius
  // 20 / 2 = 10 cm is shared out in the same proportions: 10 * 20/50 = 4,
  // 10 * 40/50 = 8, 10 cm. Basal areas pi 0.16, 0.64, 1; increments 0,
  // pi (64 - 16) = 48 pi, pi (100 - 64) = 36 pi. (From the bark inwards the
  // same rings would give 10, 9 and 7 cm.)
  expect_radii(*t, i, 1901, {4.0, 8.0, 10.0});
  EXPECT_FLOAT_EQ(t->bai(i, 1902), float(48 * M_PI));
  EXPECT_FLOAT_EQ(t->bai(i, 1903), float(36 * M_PI));
  EXPECT_FLOAT_EQ(t->radius(i, t->ser(i).first), 4.0f);
}

// Rings that add up to more than the radius: the inward reconstruction passes
// through 0 and its increments turn negative, the proportional one does not.
TEST(offset_kinds, bakker_stays_positive_where_inward_turns_negative) {
  const std::vector<float> w = {10.0f, 10.0f, 30.0f};  // 50 mm, radius 20 mm
  auto in = pair_with(offset_method::diameter);
  auto bk = pair_with(offset_method::bakker);
  int32_t i = in->add_series(1901, w);
  bk->add_series(1901, w);
  in->off(i).diameter = bk->off(i).diameter = 4.0f;
  in->compute();
  bk->compute();
  // Inwards: 2, 2 - 3 = -1, -1 - 1 = -2 cm; increment of 1902 pi (1 - 4) < 0.
  EXPECT_NEAR(in->bai(i, 1902), -3 * M_PI, 1e-5);
  EXPECT_EQ(in->count_bai(1902), 0);
  // Proportionally, with no distance to the pith: 2 * 10/50 = 0.4,
  // 2 * 20/50 = 0.8, 2 cm; increments 0.48 pi and 3.36 pi.
  expect_radii(*bk, i, 1901, {0.4, 0.8, 2.0});
  EXPECT_EQ(bk->count_bai(1902), 1);
  EXPECT_EQ(bk->ba(i, 1903), in->ba(i, 1903));
}

// The part inside the first measured ring, by count of missing rings and
// distance: a count shares the distance out, no count leaves it as it is.
TEST(offset_kinds, bakker_inner_part) {
  struct {
    int32_t p;
    float d;
    double first;  // radius at the end of the first year, cm
  } cases[] = {
      {0, 0.0f, 10 * 10.0 / 20},     // core 10, 20 mm
      {4, 20.0f, 10 * 30.0 / 40},    // 4 rings of 5 mm: core 30, 40 mm
      {0, 20.0f, 10 * 30.0 / 40},    // the distance as measured
      {-3, 20.0f, 10 * 30.0 / 40},
      {3, 0.1f, 10 * 10.1 / 20.1},   // 3 rings of 0.0333 mm
      {7, 0.0f, 10 * 10.0 / 20},     // rings but no distance
  };
  for (auto c : cases) {
    auto t = pair_with(offset_method::bakker);
    int32_t i = t->add_series(1800, {10.0f, 10.0f});
    t->off(i).pith = c.p;
    t->off(i).distance = c.d;
    t->off(i).diameter = 20.0f;
    t->compute();
    EXPECT_NEAR(t->radius(i, t->ser(i).first), c.first, 1e-6) << c.p << " " << c.d;
    // Half the diameter at the bark, whatever the core: R = 10 cm, area pi.
    EXPECT_EQ(t->radius(i, 1801), 10.0f) << c.p << " " << c.d;
    EXPECT_EQ(t->ba(i, 1801), float(M_PI)) << c.p << " " << c.d;
  }
}

// Nothing to scale: no ring width and no distance keep the radius.
TEST(offset_kinds, bakker_core_of_no_length) {
  auto t = pair_with(offset_method::bakker);
  int32_t i = t->add_series(1990, {0.0f, 0.0f, 0.0f});
  t->off(i).diameter = 12.0f;
  t->compute();
  expect_radii(*t, i, 1990, {6.0, 6.0, 6.0});
  EXPECT_EQ(t->count_bai(1991), 1);
}

// Series of random widths, each run under two settings that must agree to
// the last bit, all tables compared.
struct series_set {
  std::vector<int32_t> first;
  std::vector<std::vector<float>> w;
};

series_set random_series() {
  series_set s;
  uint32_t seed = 777;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return float((seed >> 8) % 4000 + 100) / 1000.0f;
  };
  const int32_t firsts[] = {1850, 1901, 1870, 1999}, rings[] = {90, 40, 7, 1};
  for (int32_t j = 0; j < 4; j++) {
    s.first.push_back(firsts[j]);
    s.w.emplace_back();
    for (int32_t n = 0; n < rings[j]; n++) s.w.back().push_back(next());
  }
  return s;
}

std::unique_ptr<job> computed(const series_set& s, offset_method kind, bool bark,
                              void (*offset)(job&, int32_t i)) {
  auto t = pair_with(kind);
  t->under_bark = bark;
  for (size_t j = 0; j < s.w.size(); j++) offset(*t, t->add_series(s.first[j], s.w[j]));
  t->compute();
  return t;
}

bool same_bits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

void expect_same_results(const job& a, const job& b) {
  ASSERT_EQ(a.result.series.size(), b.result.series.size());
  for (size_t i = 0; i < a.result.series.size(); i++) {
    const series_result &x = a.result.series[i], &y = b.result.series[i];
    EXPECT_TRUE(same_bits(x.radius, y.radius)) << i;
    EXPECT_TRUE(same_bits(x.ba, y.ba)) << i;
    EXPECT_TRUE(same_bits(x.bai, y.bai)) << i;
  }
  const year_means &m = a.result.means, &n = b.result.means;
  EXPECT_EQ(m.first, n.first);
  EXPECT_TRUE(same_bits(m.rw, n.rw));
  EXPECT_TRUE(same_bits(m.ba, n.ba));
  EXPECT_TRUE(same_bits(m.bai, n.bai));
  EXPECT_EQ(m.ba_n, n.ba_n);
  EXPECT_EQ(m.bai_n, n.bai_n);
}

TEST(offset_kinds, distance_zero_is_pith_estimate_zero) {
  series_set s = random_series();
  auto d = computed(s, offset_method::distance, false, [](job& t, int32_t i) { t.off(i).distance = 0.0f; });
  auto p = computed(s, offset_method::pith, false, [](job& t, int32_t i) { t.off(i).pith = 0; });
  expect_same_results(*d, *p);
}

TEST(offset_kinds, bark_zero_is_a_plain_diameter) {
  series_set s = random_series();
  auto set = [](job& t, int32_t i) {
    t.off(i).diameter = 3.0f * float(i) + 20.0f;
    t.off(i).bark = 0.0f;
  };
  expect_same_results(*computed(s, offset_method::diameter, true, set), *computed(s, offset_method::diameter, false, set));
}

// Against the proportions worked in double precision, with diameters too
// small for the rings: the inward reconstruction turns negative.
TEST(offset_kinds, bakker_agrees_with_double_precision_and_never_falls) {
  series_set s = random_series();
  auto set = [](job& t, int32_t i) {
    t.off(i).pith = 3 * i;
    t.off(i).distance = 1.5f * float(i);
    t.off(i).diameter = 2.0f + float(i);
  };
  auto t = computed(s, offset_method::bakker, false, set);
  auto in = computed(s, offset_method::diameter, false, set);
  int32_t falls = 0;
  for (int32_t i = 1; i <= in->rw.count(); i++)
    for (int32_t y = 1; y <= max_year; y++) falls += in->bai(i, y) < 0.0f;
  EXPECT_GT(falls, 0);
  for (size_t j = 0; j < s.w.size(); j++) {
    const int32_t i = int32_t(j) + 1, f = s.first[j];
    const double dia = 2.0 + i, d = 1.5 * i;
    double length = d;
    for (float x : s.w[j]) length += x;
    double c = d;
    for (size_t n = 0; n < s.w[j].size(); n++) {
      const int32_t y = f + int32_t(n);
      c += s.w[j][n];
      const double r = dia / 2 * c / length;
      EXPECT_NEAR(t->ba(i, y), M_PI * r * r / 100, 1e-6 * dia * dia) << i << " " << y;
      EXPECT_GE(t->ba(i, y), 0.0f);
      if (n > 0) {
        EXPECT_GE(t->bai(i, y), 0.0f) << i << " " << y;
      }
    }
    // Ends exactly at the measured diameter.
    const int32_t l = f + int32_t(s.w[j].size()) - 1;
    EXPECT_EQ(t->radius(i, l), float(dia / 2)) << i;
  }
}

}  // namespace
