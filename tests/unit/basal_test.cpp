#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "compute/basal.h"
#include "model/limits.h"
#include "pair_job.h"

namespace {

constexpr float pi = 3.1415927f;

offset_method kind_of(int32_t k) { return k == 1 ? offset_method::pith : offset_method::diameter; }

TEST(basal, pith_estimate_three_with_widths_one_to_four) {
  auto t = pair_with(offset_method::pith);
  int32_t i = t->add_series(1901, {1.0f, 2.0f, 3.0f, 4.0f});
  t->off(i).pith = 3;
  t->compute();
  // X = 6 + 10 = 16 mm, so R = 1.6 cm at the bark and 1.2, 0.9, 0.7 cm inwards.
  const double r[] = {0.7, 0.9, 1.2, 1.6};
  for (int32_t j = 0; j < 4; j++)
    EXPECT_FLOAT_EQ(t->ba(i, 1901 + j), float(M_PI * r[j] * r[j] / 100)) << 1901 + j;
  // In single precision, step by step (1.6f squared, times pi, over 100),
  // worked with Python's struct: 0x1.496b7ep-4, one unit in the last place
  // above the double-precision area rounded (0x1.496b7cp-4).
  EXPECT_EQ(t->ba(i, 1904), 0x1.496b7ep-4f);
  EXPECT_EQ(t->bai(i, 1901), 0.0f);
  for (int32_t j = 1; j < 4; j++)
    EXPECT_NEAR(t->bai(i, 1901 + j), M_PI * (r[j] * r[j] - r[j - 1] * r[j - 1]), 2e-6);
  EXPECT_FLOAT_EQ(t->radius(i, t->ser(i).first), 0.7f);
}

TEST(basal, diameter_twenty_gives_pi_at_the_bark) {
  auto t = pair_with(offset_method::diameter);
  int32_t i = t->add_series(1950, {2.0f, 3.0f});
  t->off(i).diameter = 20.0f;
  t->compute();
  EXPECT_FLOAT_EQ(t->ba(i, 1951), pi);
  EXPECT_FLOAT_EQ(t->ba(i, 1950), float(M_PI * 9.7 * 9.7 / 100));
}

// Pith estimates that add no inner part, or more missing rings than measured
// ones (the years after the last ring count 0).
TEST(basal, pith_estimate_inner_part) {
  struct {
    int32_t p;
    float factor;  // R / (total width / 10)
  } cases[] = {{0, 1.0f}, {-5, 1.0f}, {1, 1.5f}, {4, 2.0f}, {7, 2.0f}, {250, 2.0f}};
  for (auto c : cases) {
    auto t = pair_with(offset_method::pith);
    int32_t i = t->add_series(1800, {1.5f, 0.5f, 0.25f, 1.75f});  // 4 mm in all
    if (c.p == 1) t->rw.all[0].widths[0] = 2.0f;                          // 4.5 mm, first ring 2 mm
    t->off(i).pith = c.p;
    t->compute();
    float total = c.p == 1 ? 4.5f : 4.0f;
    float outer = c.p == 1 ? (2.0f + total) / 10.0f : c.factor * total / 10.0f;
    EXPECT_FLOAT_EQ(t->ba(i, 1803), outer * outer * pi / 100.0f) << "p " << c.p;
  }
}

TEST(basal, one_ring_series) {
  auto t = pair_with(offset_method::diameter);
  int32_t i = t->add_series(1990, {3.0f});
  t->off(i).diameter = 12.0f;
  t->compute();
  EXPECT_FLOAT_EQ(t->ba(i, 1990), float(M_PI * 36 / 100));
  EXPECT_EQ(t->bai(i, 1990), 0.0f);
  EXPECT_EQ(t->count_bai(1990), 1);
  EXPECT_EQ(t->mean_bai(1990), 0.0f);
  EXPECT_EQ(t->mean_rw(1990), 3.0f);
}

// Spans that meet: a year no series covers, and a year where a series begins
// while another is mid-way (the new one adds an increment of 0 and a count).
TEST(basal, yearly_means_over_partial_spans) {
  auto t = pair_with(offset_method::diameter);
  int32_t a = t->add_series(1901, {1.0f, 1.0f, 1.0f});
  int32_t b = t->add_series(1903, {2.0f, 2.0f});
  int32_t c = t->add_series(1907, {4.0f});
  t->off(a).diameter = 10.0f;
  t->off(b).diameter = 30.0f;
  t->off(c).diameter = 8.0f;
  t->compute();
  EXPECT_EQ(t->count_bai(1903), 2);
  EXPECT_EQ(t->mean_bai(1903), t->bai(a, 1903) / 2.0f);
  EXPECT_EQ(t->mean_ba(1903), (t->ba(a, 1903) + t->ba(b, 1903)) / 2.0f);
  EXPECT_EQ(t->mean_rw(1903), 1.5f);
  for (int32_t y = 1905; y <= 1906; y++)
    for (int32_t q = 1; q <= 3; q++) {
      EXPECT_EQ(t->filed(q, y), 0.0f) << y;
      EXPECT_EQ(t->count_rw(y), 0) << y;
    }
  EXPECT_EQ(t->filed(1, 1907), t->ba(c, 1907));
  EXPECT_EQ(t->filed(2, 1904), t->mean_bai(1904));
  EXPECT_EQ(t->filed(3, 1904), 2.0f);
  EXPECT_EQ(t->filed(1, 1900), 0.0f);
  EXPECT_EQ(t->filed(1, 1908), 0.0f);
  EXPECT_EQ(t->rw.first, 1901);
  EXPECT_EQ(t->rw.last, 1907);
}

// Basal areas carry the division by 100, increments do not.
TEST(basal, increment_from_ten_to_ten_point_one_cm) {
  auto t = pair_with(offset_method::diameter);
  int32_t i = t->add_series(1960, {0.5f, 1.0f});
  t->off(i).diameter = 20.2f;
  t->compute();
  EXPECT_NEAR(t->bai(i, 1961), 6.3146, 1e-4);
  EXPECT_NEAR(t->ba(i, 1961), M_PI * 1.0201, 1e-6);
  EXPECT_NEAR(t->ba(i, 1960), M_PI * 1.0, 1e-6);
}

// A terminator as the first value leaves a series whose last year lies before
// its first: it must store nothing, not even in the year before it.
TEST(basal, series_without_values_adds_nothing) {
  for (int32_t first : {1, 1950}) {
    auto t = pair_with(offset_method::pith);
    int32_t e = t->add_series(first, {});
    int32_t s = t->add_series(1950, {2.0f, 2.0f});
    t->off(e).pith = 5;
    t->off(s).pith = 0;
    t->compute();
    if (first > 1) {
      EXPECT_EQ(t->ba(e, first - 1), 0.0f);
    }
    for (int32_t y = 1949; y <= 1951; y++) {
      EXPECT_EQ(t->ba(e, y), 0.0f) << y;
      EXPECT_EQ(t->bai(e, y), 0.0f) << y;
    }
    EXPECT_EQ(t->count_rw(1950), 1);
    EXPECT_EQ(t->count_ba(1950), 1);
    EXPECT_EQ(t->count_bai(1950), 1);
    EXPECT_EQ(t->count_ba(1949), 0);
    EXPECT_EQ(t->mean_ba(1950), t->ba(s, 1950));
  }
}

// A young series with many missing rings reaches past the table's last year.
TEST(basal, pith_estimate_reaching_past_the_last_year) {
  for (int32_t p : {20, 5000, 2000000000, INT32_MAX}) {
    auto t = pair_with(offset_method::pith);
    int32_t i = t->add_series(2001, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f});
    t->off(i).pith = p;
    t->compute();
    // Every ring counts once more: 55 + 55 mm, R = 11 cm; in single
    // precision the area is the double-precision one rounded.
    EXPECT_EQ(t->ba(i, 2010), float(M_PI * 11.0 * 11.0 / 100)) << p;
  }
}

// The same computation in double precision, from the ring areas
// pi * (r_outer^2 - r_inner^2), for comparison to single-precision tolerance.
struct reference {
  std::vector<double> ba, bai;  // from the first year
};

reference ring_areas(const std::vector<float>& w, int32_t kind, int32_t p, float d) {
  const size_t n = w.size();
  double total = 0, inner = 0;
  for (size_t j = 0; j < n; j++) total += w[j];
  for (size_t j = 0; p > 0 && j < n && j < size_t(p); j++) inner += w[j];
  std::vector<double> r(n);
  r[n - 1] = kind == 1 ? (inner + total) / 10 : double(d) / 2;
  for (size_t j = n - 1; j > 0; j--) r[j - 1] = r[j] - w[j] / 10.0;
  reference out{std::vector<double>(n), std::vector<double>(n, 0.0)};
  for (size_t j = 0; j < n; j++) out.ba[j] = M_PI * r[j] * r[j] / 100;
  for (size_t j = 1; j < n; j++) out.bai[j] = M_PI * (r[j] * r[j] - r[j - 1] * r[j - 1]);
  return out;
}

TEST(basal, agrees_with_ring_areas_in_double_precision) {
  struct series_data {
    int32_t first;
    std::vector<float> w;
    int32_t p;  // pith estimate (kind 1)
    float d;    // diameter (kind 2)
  };
  std::vector<series_data> data;
  uint32_t seed = 12345;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return float((seed >> 8) % 4000 + 100) / 1000.0f;  // 0.100 to 4.099 mm
  };
  const int32_t firsts[] = {1850, 1862, 1900, 1905, 1871};
  const int32_t rings[] = {80, 60, 40, 1, 100};
  const int32_t piths[] = {12, 500, 0, 3, -2};  // 500: more than the rings
  for (int32_t s = 0; s < 5; s++) {
    series_data sd{firsts[s], {}, piths[s], 0.0f};
    float total = 0;
    for (int32_t j = 0; j < rings[s]; j++) total += (sd.w.emplace_back(next()), sd.w.back());
    // The third diameter is smaller than twice the ring widths: the radius
    // crosses 0 and the inner increments turn negative.
    sd.d = s == 2 ? total / 10.0f : 2.0f * total / 10.0f + 5.5f;
    data.push_back(sd);
  }
  for (int32_t kind = 1; kind <= 2; kind++) {
    auto t = pair_with(kind_of(kind));
    for (auto& sd : data) {
      int32_t i = t->add_series(sd.first, sd.w);
      t->off(i).pith = kind == 1 ? sd.p : 0;
      t->off(i).diameter = kind == 2 ? sd.d : 0.0f;
    }
    t->compute();
    std::vector<double> sum_ba(max_year + 1), sum_bai(max_year + 1), sum_rw(max_year + 1);
    std::vector<int> n_ba(max_year + 1), n_bai(max_year + 1);
    int negative = 0;
    for (size_t s = 0; s < data.size(); s++) {
      const int32_t i = int32_t(s) + 1;
      reference ref = ring_areas(data[s].w, kind, data[s].p, data[s].d);
      // pi * R^2 sets the size of the rounding errors; those of the radius
      // grow with the steps inwards.
      const double scale = ref.ba.back() * 100, steps = double(ref.ba.size() + 4);
      for (size_t j = 0; j < ref.ba.size(); j++) {
        const int32_t y = data[s].first + int32_t(j);
        EXPECT_NEAR(t->ba(i, y), ref.ba[j], 2e-7 * scale / 100 * steps)
            << "kind " << kind << " series " << i << " year " << y;
        EXPECT_NEAR(t->bai(i, y), ref.bai[j], 2e-6 * scale)
            << "kind " << kind << " series " << i << " year " << y;
        sum_ba[y] += ref.ba[j];
        n_ba[y]++;
        sum_rw[y] += data[s].w[j];
        if (ref.bai[j] >= 0) {
          sum_bai[y] += ref.bai[j];
          n_bai[y]++;
        } else {
          negative++;
        }
      }
    }
    EXPECT_EQ(negative > 0, kind == 2) << "the small diameter gives negative increments";
    EXPECT_EQ(t->rw.first, 1850);
    EXPECT_EQ(t->rw.last, 1970);
    EXPECT_EQ(t->rw.first, 1850);
    EXPECT_EQ(t->rw.last, 1970);
    for (int32_t y = 1850; y <= 1970; y++) {
      EXPECT_EQ(t->count_ba(y), n_ba[y]) << y;
      EXPECT_EQ(t->count_bai(y), n_bai[y]) << y;
      EXPECT_NEAR(t->filed(1, y), n_ba[y] ? sum_ba[y] / n_ba[y] : 0.0, 1e-4) << y;
      EXPECT_NEAR(t->filed(2, y), n_bai[y] ? sum_bai[y] / n_bai[y] : 0.0, 2e-3) << y;
      EXPECT_NEAR(t->filed(3, y), n_ba[y] ? sum_rw[y] / n_ba[y] : 0.0, 4e-6) << y;
      EXPECT_EQ(t->filed(1, y), t->mean_ba(y));
      EXPECT_EQ(t->filed(2, y), t->mean_bai(y));
      EXPECT_EQ(t->filed(3, y), t->mean_rw(y));
    }
  }
}

}  // namespace
