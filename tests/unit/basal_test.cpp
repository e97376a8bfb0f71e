#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "compute/basal.h"
#include "pair_job.h"
#include "tables/tables.h"

namespace {

constexpr float pi = 3.1415927f;

TEST(basal, pith_estimate_three_with_widths_one_to_four) {
  auto t = run_with_pair(1, 1);
  int32_t i = add_series(*t, 1, 1901, {1.0f, 2.0f, 3.0f, 4.0f});
  t->pith_estimates(i) = 3;
  compute(*t, 1);
  // X = 6 + 10 = 16 mm, so R = 1.6 cm at the bark and 1.2, 0.9, 0.7 cm inwards.
  const double r[] = {0.7, 0.9, 1.2, 1.6};
  for (int32_t j = 0; j < 4; j++)
    EXPECT_FLOAT_EQ(t->ba_table(i, 1901 + j), float(M_PI * r[j] * r[j] / 100)) << 1901 + j;
  // In single precision, step by step (1.6f squared, times pi, over 100),
  // worked with Python's struct: 0x1.496b7ep-4, one unit in the last place
  // above the double-precision area rounded (0x1.496b7cp-4).
  EXPECT_EQ(t->ba_table(i, 1904), 0x1.496b7ep-4f);
  EXPECT_EQ(t->bai_table(i, 1901), 0.0f);
  for (int32_t j = 1; j < 4; j++)
    EXPECT_NEAR(t->bai_table(i, 1901 + j), M_PI * (r[j] * r[j] - r[j - 1] * r[j - 1]), 2e-6);
  EXPECT_FLOAT_EQ(t->series_radius(i), 0.7f);
}

TEST(basal, diameter_twenty_gives_pi_at_the_bark) {
  auto t = run_with_pair(1, 2);
  int32_t i = add_series(*t, 1, 1950, {2.0f, 3.0f});
  t->diameters(i) = 20.0f;
  compute(*t, 1);
  EXPECT_FLOAT_EQ(t->ba_table(i, 1951), pi);
  EXPECT_FLOAT_EQ(t->ba_table(i, 1950), float(M_PI * 9.7 * 9.7 / 100));
}

// Pith estimates that add no inner part, or more missing rings than measured
// ones (the years after the last ring count 0).
TEST(basal, pith_estimate_inner_part) {
  struct {
    int32_t p;
    float factor;  // R / (total width / 10)
  } cases[] = {{0, 1.0f}, {-5, 1.0f}, {1, 1.5f}, {4, 2.0f}, {7, 2.0f}, {250, 2.0f}};
  for (auto c : cases) {
    auto t = run_with_pair(1, 1);
    int32_t i = add_series(*t, 1, 1800, {1.5f, 0.5f, 0.25f, 1.75f});  // 4 mm in all
    if (c.p == 1) t->rw_table(i, 1800) = 2.0f;                           // 4.5 mm, first ring 2 mm
    t->pith_estimates(i) = c.p;
    compute(*t, 1);
    float total = c.p == 1 ? 4.5f : 4.0f;
    float outer = c.p == 1 ? (2.0f + total) / 10.0f : c.factor * total / 10.0f;
    EXPECT_FLOAT_EQ(t->ba_table(i, 1803), outer * outer * pi / 100.0f) << "p " << c.p;
  }
}

TEST(basal, one_ring_series) {
  auto t = run_with_pair(1, 2);
  int32_t i = add_series(*t, 1, 1990, {3.0f});
  t->diameters(i) = 12.0f;
  compute(*t, 1);
  EXPECT_FLOAT_EQ(t->ba_table(i, 1990), float(M_PI * 36 / 100));
  EXPECT_EQ(t->bai_table(i, 1990), 0.0f);
  EXPECT_EQ(t->year_count_bai(1990), 1);
  EXPECT_EQ(t->year_mean_bai(1990), 0.0f);
  EXPECT_EQ(t->year_mean_rw(1990), 3.0f);
}

// Spans that meet: a year no series covers, and a year where a series begins
// while another is mid-way (the new one adds an increment of 0 and a count).
TEST(basal, yearly_means_over_partial_spans) {
  auto t = run_with_pair(3, 2);
  int32_t a = add_series(*t, 3, 1901, {1.0f, 1.0f, 1.0f});
  int32_t b = add_series(*t, 3, 1903, {2.0f, 2.0f});
  int32_t c = add_series(*t, 3, 1907, {4.0f});
  t->diameters(a) = 10.0f;
  t->diameters(b) = 30.0f;
  t->diameters(c) = 8.0f;
  compute(*t, 3);
  EXPECT_EQ(t->year_count_bai(1903), 2);
  EXPECT_EQ(t->year_mean_bai(1903), t->bai_table(a, 1903) / 2.0f);
  EXPECT_EQ(t->year_mean_ba(1903), (t->ba_table(a, 1903) + t->ba_table(b, 1903)) / 2.0f);
  EXPECT_EQ(t->year_mean_rw(1903), 1.5f);
  for (int32_t y = 1905; y <= 1906; y++)
    for (int32_t q = 1; q <= 3; q++) {
      EXPECT_EQ(t->mean(q, 3, y), 0.0f) << y;
      EXPECT_EQ(t->year_count_rw(y), 0) << y;
    }
  EXPECT_EQ(t->mean(1, 3, 1907), t->ba_table(c, 1907));
  EXPECT_EQ(t->mean(2, 3, 1904), t->year_mean_bai(1904));
  EXPECT_EQ(t->mean(3, 3, 1904), 2.0f);
  EXPECT_EQ(t->mean(1, 3, 1900), 0.0f);
  EXPECT_EQ(t->mean(1, 3, 1908), 0.0f);
  EXPECT_EQ(t->all_first_year, 1901);
  EXPECT_EQ(t->all_last_year, 1907);
}

// Basal areas carry the division by 100, increments do not.
TEST(basal, increment_from_ten_to_ten_point_one_cm) {
  auto t = run_with_pair(1, 2);
  int32_t i = add_series(*t, 1, 1960, {0.5f, 1.0f});
  t->diameters(i) = 20.2f;
  compute(*t, 1);
  EXPECT_NEAR(t->bai_table(i, 1961), 6.3146, 1e-4);
  EXPECT_NEAR(t->ba_table(i, 1961), M_PI * 1.0201, 1e-6);
  EXPECT_NEAR(t->ba_table(i, 1960), M_PI * 1.0, 1e-6);
}

// A terminator as the first value leaves a series whose last year lies before
// its first: it must store nothing, not even in the year before it.
TEST(basal, series_without_values_adds_nothing) {
  for (int32_t first : {1, 1950}) {
    auto t = run_with_pair(1, 1);
    int32_t e = add_series(*t, 1, first, {});
    int32_t s = add_series(*t, 1, 1950, {2.0f, 2.0f});
    t->pith_estimates(e) = 5;
    t->pith_estimates(s) = 0;
    compute(*t, 1);
    if (first > 1) {
      EXPECT_EQ(t->ba_table(e, first - 1), 0.0f);
    }
    for (int32_t y = 1949; y <= 1951; y++) {
      EXPECT_EQ(t->ba_table(e, y), 0.0f) << y;
      EXPECT_EQ(t->bai_table(e, y), 0.0f) << y;
    }
    EXPECT_EQ(t->year_count_rw(1950), 1);
    EXPECT_EQ(t->year_count_ba(1950), 1);
    EXPECT_EQ(t->year_count_bai(1950), 1);
    EXPECT_EQ(t->year_count_ba(1949), 0);
    EXPECT_EQ(t->year_mean_ba(1950), t->ba_table(s, 1950));
  }
}

// A young series with many missing rings reaches past the table's last year.
TEST(basal, pith_estimate_reaching_past_the_last_year) {
  for (int32_t p : {20, 5000, 2000000000, INT32_MAX}) {
    auto t = run_with_pair(1, 1);
    int32_t i = add_series(*t, 1, 2001, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f});
    t->pith_estimates(i) = p;
    compute(*t, 1);
    // Every ring counts once more: 55 + 55 mm, R = 11 cm; in single
    // precision the area is the double-precision one rounded.
    EXPECT_EQ(t->ba_table(i, 2010), float(M_PI * 11.0 * 11.0 / 100)) << p;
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
    const int32_t k = 4;
    auto t = run_with_pair(k, kind);
    for (auto& sd : data) {
      int32_t i = add_series(*t, k, sd.first, sd.w);
      t->pith_estimates(i) = kind == 1 ? sd.p : 0;
      t->diameters(i) = kind == 2 ? sd.d : 0.0f;
    }
    compute(*t, k);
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
        EXPECT_NEAR(t->ba_table(i, y), ref.ba[j], 2e-7 * scale / 100 * steps)
            << "kind " << kind << " series " << i << " year " << y;
        EXPECT_NEAR(t->bai_table(i, y), ref.bai[j], 2e-6 * scale)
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
    EXPECT_EQ(t->file_first_year(k), 1850);
    EXPECT_EQ(t->file_last_year(k), 1970);
    EXPECT_EQ(t->all_first_year, 1850);
    EXPECT_EQ(t->all_last_year, 1970);
    for (int32_t y = 1850; y <= 1970; y++) {
      EXPECT_EQ(t->year_count_ba(y), n_ba[y]) << y;
      EXPECT_EQ(t->year_count_bai(y), n_bai[y]) << y;
      EXPECT_NEAR(t->mean(1, k, y), n_ba[y] ? sum_ba[y] / n_ba[y] : 0.0, 1e-4) << y;
      EXPECT_NEAR(t->mean(2, k, y), n_bai[y] ? sum_bai[y] / n_bai[y] : 0.0, 2e-3) << y;
      EXPECT_NEAR(t->mean(3, k, y), n_ba[y] ? sum_rw[y] / n_ba[y] : 0.0, 4e-6) << y;
      EXPECT_EQ(t->mean(1, k, y), t->year_mean_ba(y));
      EXPECT_EQ(t->mean(2, k, y), t->year_mean_bai(y));
      EXPECT_EQ(t->mean(3, k, y), t->year_mean_rw(y));
    }
  }
}

}  // namespace
