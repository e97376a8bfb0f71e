// The CSV exports' fields and the yearly means they carry.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "compute/basal.h"
#include "compute/export_means.h"
#include "output/csv_text.h"
#include "output/whole_chars.h"
#include "pair_job.h"

namespace {

TEST(csv_text, quotes_only_what_needs_it) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"core1a", "core1a"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string line;
    csv_text(line, c.in);
    EXPECT_EQ(line, c.out) << c.in;
  }
}

TEST(csv_text, an_identifier_loses_only_a_character_cut_in_two) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"Kiefer_\xc3", "Kiefer_"},           // two bytes, one kept
      {"Fichte_\xe2", "Fichte_"},           // three bytes, one kept
      {"Ficht_\xe2\x82", "Ficht_"},        // three bytes, two kept
      {"Eib_\xf0\x9f\x8c", "Eib_"},       // four bytes, three kept
      {"Kiefer\xc3\xb6", "Kiefer\xc3\xb6"},  // whole at the end
      {"core1a12", "core1a12"},
      {"ab\xb6" "cdefg", "ab\xb6" "cdefg"},  // not UTF-8: as it is
      {"abcdefg\xb6", "abcdefg\xb6"},
      {"\xc3", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(without_cut_character(c.in), c.out) << c.in;
}

TEST(csv_number, shortest_text_of_the_single_precision_value) {
  const struct {
    float v;
    const char* out;
  } cases[] = {
      {0.019756f, "0.019756"}, {1.0f, "1"},     {2.56f, "2.56"},
      {1234.5f, "1234.5"},     {1e-5f, "1e-05"}, {-0.375f, "-0.375"},
  };
  for (const auto& c : cases) {
    std::string line;
    csv_number(line, c.v);
    EXPECT_EQ(line, c.out);
  }
}

// Two series by diameter: A 1901-1904, B from 1903 with a diameter too small
// for its rings, so its increments turn negative; the pair's span from 1900.
std::unique_ptr<job> two_series() {
  auto t = pair_with(offset_method::diameter);
  const int32_t a = t->add_series(1901, {1.0f, 2.0f, 3.0f, 4.0f});
  const int32_t b = t->add_series(1903, {5.0f, 5.0f});
  t->off(a).diameter = 10.0f;
  t->off(b).diameter = 0.4f;  // r = 0.2 cm at the bark, -0.3 cm a year before
  t->rw.first = 1900;
  t->compute();
  return t;
}

TEST(export_pair, sample_depth_and_measured_increments_only) {
  auto t = two_series();
  const export_means m = export_pair(t->rw, t->result);
  auto at = [&](const auto& v, int32_t y) { return v[size_t(y - m.first_year)]; };
  EXPECT_EQ(m.first_year, 1900);
  EXPECT_EQ(m.last_year, 1904);
  // 1900 lies in the span but no series has a ring there.
  EXPECT_EQ(at(m.depth, 1900), 0);
  EXPECT_EQ(at(m.bai_count, 1900), 0);
  EXPECT_EQ(at(m.depth, 1902), 1);
  EXPECT_EQ(at(m.depth, 1903), 2);
  // A's first year has no increment; in 1903 B begins, and its first year
  // does not count; in 1904 B's increment is pi (0.04 - 0.09) < 0, left out.
  EXPECT_EQ(at(m.bai_count, 1901), 0);
  EXPECT_EQ(at(m.bai_count, 1903), 1);
  EXPECT_EQ(at(m.bai, 1903), t->bai(1, 1903));
  EXPECT_LT(t->bai(2, 1904), 0.0f);
  EXPECT_EQ(at(m.bai_count, 1904), 1);
  EXPECT_EQ(at(m.bai, 1904), t->bai(1, 1904));
  // The summary files' increment mean counts B's first year as an increment of 0.
  EXPECT_EQ(t->count_bai(1903), 2);
  EXPECT_EQ(at(m.rw, 1903), t->mean_rw(1903));
  // Basal area in cm^2: a hundred times the result files' value.
  EXPECT_FLOAT_EQ(at(m.ba, 1904), 100.0f * t->mean_ba(1904));
}

}  // namespace
