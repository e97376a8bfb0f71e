// Trees of cores, their yearly means, the biweight mean, and the CSV files
// that carry them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compute/biweight.h"
#include "compute/trees.h"
#include "output/csv.h"
#include "output/measured_text.h"
#include "output/trees_csv.h"
#include "output/wide_csv.h"
#include "run/note_cap.h"

namespace {

TEST(stc, masks_as_read_ids_takes_them) {
  EXPECT_TRUE(stc_named("3,2,3"));
  EXPECT_TRUE(stc_named("0,2,1"));
  for (const char* bad : {"", "3,2", "3,2,3,1", "a,2,3", "4,4,1", "0,0,3", "-1,2,3", "3,,3"})
    EXPECT_FALSE(stc_named(bad)) << bad;
  EXPECT_EQ(tree_of("GPN01A", *stc_named("3,2,1")), "GPN01");
  EXPECT_EQ(tree_of("01B", *stc_named("0,2,1")), "01");
  EXPECT_EQ(tree_of("7", *stc_named("0,2,1")), "7");
}

// A pair's cores as the computation hands them over: a width of 1 mm a
// year, the radius given, r^2 as each year's area and the increments of it
// (99 in a core's first year, which no mean may take).
struct cores {
  pair_data p;
  std::vector<std::string> trees;
  cores& add(const char* id, const char* tree, int32_t first, std::vector<float> radius) {
    series s;
    s.id = id8(id);
    s.first = first;
    s.widths.assign(radius.size(), 1.0f);
    series_result r;
    r.radius = radius;
    for (size_t j = 0; j < radius.size(); j++) {
      r.ba.push_back(radius[j] * radius[j]);
      r.bai.push_back(j == 0 ? 99.0f : r.ba[j] - r.ba[j - 1]);
    }
    p.rw.all.push_back(std::move(s));
    p.result.series.push_back(std::move(r));
    p.offsets.emplace_back();
    trees.emplace_back(tree);
    return *this;
  }
  std::vector<tree_means> means() const { return tree_means_of(p.rw, p.result, trees); }
};

TEST(tree_means, cores_averaged_each_core_first_increment_left_out) {
  // Tree t: a from 1901, b from 1902; c alone, without a tree, is its own.
  cores c;
  c.add("a", "t", 1901, {1, 2, 3}).add("c", "", 1900, {5}).add("b", "t", 1902, {4, 6});
  const std::vector<tree_means> t = c.means();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].name, "t");
  EXPECT_EQ(t[0].first, 1901);
  EXPECT_EQ(t[0].cores, (std::vector<int32_t>{1, 2, 2}));
  EXPECT_EQ(t[0].bai_cores, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(t[0].radius_cm, (std::vector<float>{1, 3, 4.5f}));
  // 1902: a's 4 - 1 = 3 only (b begins); 1903: a's 5 and b's 20.
  EXPECT_EQ(t[0].bai_cm2[1], 3.0f);
  EXPECT_EQ(t[0].bai_cm2[2], 12.5f);
  EXPECT_EQ(t[1].name, "c");
  EXPECT_EQ(t[1].bai_cores, (std::vector<int32_t>{0}));

  const over_trees o = over_trees_of(t, 1900, 1903);
  EXPECT_EQ(o.trees, (std::vector<int32_t>{1, 1, 1, 1}));
  EXPECT_EQ(o.bai_trees, (std::vector<int32_t>{0, 0, 1, 1}));
  EXPECT_EQ(o.bai_cm2[3], 12.5f);
}

double by_hand(std::vector<double> xs, double median, double spread) {
  double sw = 0, swx = 0;
  for (double x : xs) {
    const double u = (x - median) / (9 * spread + 1e-6), w = (1 - u * u) * (1 - u * u);
    sw += w;
    swx += w * x;
  }
  return swx / sw;
}

TEST(biweight, as_tukeys_biweight_with_c_9) {
  EXPECT_FALSE(biweight_mean({}));
  const float one[] = {2.5f};
  EXPECT_EQ(*biweight_mean(one), 2.5f);
  // Symmetric about the median: the median.
  const float sym[] = {1, 2, 3, 4, 5};
  EXPECT_FLOAT_EQ(*biweight_mean(sym), 3.0f);
  // All but one alike: the spread is 0 and the odd one weighs nothing.
  const float alike[] = {2, 2, 2, 50};
  EXPECT_EQ(*biweight_mean(alike), 2.0f);
  // By hand in double precision: median 3, deviations 2 1 0 1 7, their
  // median 1, scale 9 + 1e-6, weights (1 - u^2)^2.
  const float skew[] = {1, 2, 3, 4, 10};
  EXPECT_NEAR(*biweight_mean(skew), by_hand({1, 2, 3, 4, 10}, 3, 1), 1e-6);
  // An outlier past 9 deviations weighs nothing: median 12, deviations 2 1 0
  // 1 988, their median 1.
  const float far[] = {10, 11, 12, 13, 1000};
  EXPECT_NEAR(*biweight_mean(far), by_hand({10, 11, 12, 13}, 12, 1), 1e-5);
  // An even count: the median and the spread are means of two middle values.
  const float even[] = {1, 2, 4, 8};
  EXPECT_NEAR(*biweight_mean(even), by_hand({1, 2, 4, 8}, 3, 1.5), 1e-6);
}

TEST(measured_text, widths_as_measured_else_the_shortest_text) {
  const float hundredths[] = {67 * 0.01f, 256 * 0.01f, 0.0f, 1000 * 0.01f};
  EXPECT_EQ(measured_decimals(hundredths), 2);
  const float thousandths[] = {1234 * 0.01f * 0.1f, 670 * 0.01f * 0.1f};
  EXPECT_EQ(measured_decimals(thousandths), 3);
  const float exact[] = {0.1234f};
  EXPECT_EQ(measured_decimals(exact), 0);
  const struct {
    float mm;
    int32_t decimals;
    const char* text;
  } cases[] = {
      {67 * 0.01f, 2, "0.67"},   {1234 * 0.01f * 0.1f, 3, "1.234"}, {5 * 0.01f, 2, "0.05"},
      {-3 * 0.01f, 2, "-0.03"},  {1000 * 0.01f, 2, "10.00"},        {67 * 0.01f, 0, "0.66999996"},
      {0.1234f, 3, "0.1234"},  // not a whole number of thousandths: the shortest text
  };
  for (const auto& c : cases) {
    std::string line;
    measured_text(line, c.mm, c.decimals);
    EXPECT_EQ(line, c.text) << c.mm;
  }
}

TEST(wide_csv, a_column_a_series_empty_where_no_increment) {
  cores c;
  c.add("a", "", 1901, {1, 2}).add("b,2", "", 1903, {1, 3});
  text_lines out;
  wide_csv(out, series_columns(c.p));
  EXPECT_EQ(out.text, "year,a,\"b,2\"\n1901,,\n1902,3,\n1903,,\n1904,,8\n");
  text_lines none;
  wide_csv(none, {});
  EXPECT_EQ(none.text, "year\n");
}

TEST(trees_csv, a_row_per_tree_and_year) {
  cores c;
  c.add("a", "t", 1901, {1, 2}).add("b", "t", 1904, {1});
  text_lines out;
  trees_csv(out, {{"s.rwl", c.means()}});
  // The basal area is pi r^2 of the radius.
  EXPECT_EQ(out.text,
            "file,tree,year,cores,radius_cm,basal_area_cm2,bai_cm2\n"
            "s.rwl,t,1901,1,1,3.1415927,\n"
            "s.rwl,t,1902,1,2,12.566371,3\n"
            "s.rwl,t,1903,0,,,\n"
            "s.rwl,t,1904,1,1,3.1415927,\n");
  text_lines wide;
  wide_csv(wide, tree_columns(c.means()));
  EXPECT_EQ(wide.text, "year,t\n1901,\n1902,3\n1903,\n1904,\n");
}

TEST(series_csv, method_tree_and_the_widths_as_measured) {
  cores c;
  c.add("a", "t1", 1901, {1, 2});
  c.p.rw.all[0].widths = {67 * 0.01f, 2 * 0.01f};
  c.p.rw.all[0].decimals = 2;
  c.p.offsets[0].method = offset_method::bakker;
  text_lines out;
  series_csv(out, "s.rwl", c.p, c.trees);
  EXPECT_EQ(out.text,
            "file,series,method,tree,year,ring_width_mm,radius_cm,basal_area_cm2,bai_cm2\n"
            "s.rwl,a,bakker,t1,1901,0.67,1,3.1415927,\n"
            "s.rwl,a,bakker,t1,1902,0.02,2,12.566371,3\n");
  // Where the reader does not know the precision, the widths tell it.
  c.p.rw.all[0].decimals = 0;
  text_lines inferred;
  series_csv(inferred, "s.rwl", c.p, c.trees);
  EXPECT_EQ(inferred.text, out.text);
}

TEST(note_cap, five_of_a_kind_in_a_file_then_their_count) {
  std::vector<note> notes;
  for (int i = 1; i <= 7; i++) notes.push_back({"a.off", "blank", "a.off " + std::to_string(i)});
  notes.push_back({"b.off", "blank", "b.off 1"});
  notes.push_back({"a.off", "other", "a.off other"});
  const std::vector<std::string> got = capped_notes(notes);
  EXPECT_EQ(got, (std::vector<std::string>{"a.off 1", "a.off 2", "a.off 3", "a.off 4", "a.off 5",
                                           "a.off: 2 more warnings: blank", "b.off 1", "a.off other"}));
}

}  // namespace
