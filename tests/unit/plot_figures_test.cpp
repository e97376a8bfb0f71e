// The batch figures: their axes, labels, titles and lines from a file's
// values, the adapter from the working tables, and the calls that draw them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plot/figure_axis.h"
#include "plot/figure_data_of.h"
#include "plot/figures.h"
#include "plot_recorder.h"

namespace {

// 1-2-5 steps over the data with a margin of a few percent at each end.
TEST(figure_axis, ranges_and_steps) {
  struct {
    const char* what;
    double lo, hi;
    bool whole;
    double step;
  } cases[] = {
      {"a long chronology", 626, 1983, true, 200},
      {"two and a half centuries", 1719, 1990, true, 50},
      {"a short series", 1921, 1958, true, 5},
      {"one year", 1983, 1983, true, 1},
      {"ring widths", 0.0465, 1.80219, false, 0.5},
      {"increments", 0, 14.6, false, 2},
      {"small basal areas", 0.0002, 0.0121, false, 0.002},
      {"negative values", -3.7, -0.2, false, 0.5},
      {"values across zero", -50, 30, false, 20},
      {"a constant", 2.5, 2.5, false, 0.1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    figure_axis a = figure_axis_for(c.lo, c.hi, c.whole);
    EXPECT_DOUBLE_EQ(a.step, c.step);
    EXPECT_LE(a.min, c.lo);
    EXPECT_GE(a.max, c.hi);
    // A small margin, not an axis mostly empty; never below zero for data
    // that are not negative.
    if (c.hi > c.lo) {
      EXPECT_LE(c.lo - a.min, 0.05 * (c.hi - c.lo));
      EXPECT_LE(a.max - c.hi, 0.05 * (c.hi - c.lo));
    } else {
      EXPECT_LT(a.min, c.lo);
      EXPECT_GT(a.max, c.hi);
    }
    if (c.lo >= 0) {
      EXPECT_GE(a.min, 0);
    }
    const double ticks = std::floor(a.max / a.step) - std::ceil(a.min / a.step) + 1;
    EXPECT_GE(ticks, 3);
    EXPECT_LE(ticks, 11);
  }
  figure_axis none = figure_axis_for(NAN, 1);
  EXPECT_EQ(none.min, 0);
  EXPECT_EQ(none.max, 1);
  EXPECT_EQ(figure_axis_for(0, 0).max, 1);
}

// Two series, one starting later, and the means over their span.
figure_data two_series() {
  figure_data d;
  d.file = "site.rwl";
  d.series.push_back({"A1", 1850, {1.0f, 1.2f, 1.1f, 0.9f}, {0.1f, 0.2f, 0.3f, 0.4f}, {0, 2.0f, 2.5f, 2.2f}});
  d.series.push_back({"B2", 1852, {2.0f, 2.2f}, {0.5f, 0.6f}, {0, 4.0f}});
  d.means = {1850, {1.0f, 1.2f, 1.55f, 1.55f}, {0.1f, 0.2f, 0.4f, 0.5f}, {0, 2.0f, 1.25f, 3.1f}, {1, 1, 2, 2}, {}, {}};
  return d;
}

// Every point of every line lies inside its panel's axes and the year axis.
void expect_inside(const figure& f) {
  for (const figure_panel& p : f.panels)
    for (const figure_line& l : p.lines)
      for (size_t k = 0; k < l.x.size(); k++) {
        EXPECT_LE(f.x.min, l.x[k]);
        EXPECT_GE(f.x.max, l.x[k]);
        EXPECT_LE(p.y.min, l.y[k]) << p.y_label;
        EXPECT_GE(p.y.max, l.y[k]) << p.y_label;
      }
}

std::vector<std::string> labels_of(const figure& f) {
  std::vector<std::string> l;
  for (const figure_panel& p : f.panels) l.push_back(p.y_label);
  return l;
}

TEST(figures, a_series) {
  const figure f = series_figure(two_series(), 1);
  EXPECT_EQ(f.title, "site.rwl: B2");
  EXPECT_EQ(f.x_label, "Year");
  EXPECT_EQ(labels_of(f), (std::vector<std::string>{"Ring width (mm)", "BAI (cm²)", "Basal area (dm²)"}));
  EXPECT_EQ(f.panels[0].lines[0].x, (std::vector<double>{1852, 1853}));
  // The first year has no measured increment: the line starts a year later.
  EXPECT_EQ(f.panels[1].lines[0].x, (std::vector<double>{1853}));
  EXPECT_EQ(f.panels[1].lines[0].y, (std::vector<double>{4.0}));
  EXPECT_EQ(f.panels[2].lines[0].y, (std::vector<double>{0.5, 0.6000000238418579}));
  expect_inside(f);
}

TEST(figures, the_means_with_their_sample_depth) {
  const figure f = means_figure(two_series());
  EXPECT_EQ(f.title, "site.rwl: mean of 2 series");
  EXPECT_EQ(labels_of(f),
            (std::vector<std::string>{"Ring width (mm)", "BAI (cm²)", "Basal area (dm²)", "Series"}));
  // The depth as steps a year wide, on an axis from zero in whole series.
  const figure_panel& depth = f.panels[3];
  EXPECT_EQ(depth.lines[0].x, (std::vector<double>{1849.5, 1850.5, 1850.5, 1851.5, 1851.5, 1852.5,
                                                   1852.5, 1853.5}));
  EXPECT_EQ(depth.lines[0].y, (std::vector<double>{1, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_EQ(depth.y.min, 0);
  EXPECT_GE(depth.y.step, 1);
  EXPECT_LT(depth.height, f.panels[0].height);
  expect_inside(f);
}

TEST(figures, the_overview) {
  figure_data d = two_series();
  d.more_means.push_back({"Robust mean", 1851, {1.5f, 1.0f, 2.0f}});
  const figure f = overview_figure(d);
  EXPECT_EQ(f.title, "site.rwl: basal area increment of 2 series");
  ASSERT_EQ(f.panels.size(), 2u);
  EXPECT_EQ(labels_of(f), (std::vector<std::string>{"BAI (cm²)", "Series"}));
  // Each series thin, the mean and the further mean thick, in that order.
  const std::vector<figure_line>& l = f.panels[0].lines;
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].x, (std::vector<double>{1851, 1852, 1853}));
  EXPECT_EQ(l[1].x, (std::vector<double>{1853}));
  EXPECT_LT(l[0].width, l[2].width);
  EXPECT_EQ(l[2].x, (std::vector<double>{1850, 1851, 1852, 1853}));
  EXPECT_EQ(l[3].x, (std::vector<double>{1851, 1852, 1853}));
  EXPECT_EQ(l[2].width, l[3].width);
  EXPECT_NE(l[2].color, l[3].color);
  ASSERT_EQ(f.legend.size(), 3u);
  EXPECT_EQ(f.legend[0].text, "Series");
  EXPECT_EQ(f.legend[1].text, "Mean");
  EXPECT_EQ(f.legend[2].text, "Robust mean");
  EXPECT_EQ(f.legend[2].color, l[3].color);
  expect_inside(f);
}

// The pair's series in file order over their own years, the means and the
// depth over the file's span.
TEST(figures, values_from_the_pair) {
  pair_data t;
  const int32_t first[] = {1900, 1902}, last[] = {1903, 1903};
  for (int32_t b = 1; b <= 2; b++) {
    series s;
    s.id.set(b == 1 ? "core1a" : "core2b  ");
    s.first = first[b - 1];
    series_result r;
    for (int32_t y = first[b - 1]; y <= last[b - 1]; y++) {
      s.widths.push_back(float(b) + 0.01f * float(y - 1900));
      r.ba.push_back(0.5f * float(b));
      r.bai.push_back(2.0f * float(b));
      r.radius.push_back(0.0f);
    }
    t.rw.all.push_back(s);
    t.result.series.push_back(r);
  }
  t.rw.first = 1900;
  t.rw.last = 1903;
  year_means& m = t.result.means;
  m.first = 1900;
  m.rw.assign(4, 1.5f);
  m.ba.assign(4, 0.75f);
  m.bai = {0, 1, 2, 3};
  m.rw_n = {1, 1, 2, 2};
  const figure_data d = figure_data_of(t, "site.rwl    ");
  EXPECT_EQ(d.file, "site.rwl");
  ASSERT_EQ(d.series.size(), 2u);
  EXPECT_EQ(d.series[1].id, "core2b");
  EXPECT_EQ(d.series[1].first, 1902);
  EXPECT_EQ(d.series[1].rw, (std::vector<float>{2.02f, 2.03f}));
  EXPECT_EQ(d.series[0].bai, (std::vector<float>{2, 2, 2, 2}));
  EXPECT_EQ(d.means.first, 1900);
  EXPECT_EQ(d.means.bai, (std::vector<float>{0, 1, 2, 3}));
  EXPECT_EQ(d.means.depth, (std::vector<int32_t>{1, 1, 2, 2}));
  EXPECT_TRUE(d.more_means.empty());
}

std::vector<std::string> drawn(const figure& f, const figure_page& page) {
  rec::calls.clear();
  draw_figure(rec::recorder, f, page, stdout);
  return rec::calls;
}

bool has(const std::vector<std::string>& calls, const std::string& c) {
  for (const std::string& s : calls)
    if (s == c) return true;
  return false;
}

// The labels with their units, each beside its axis's numbers; a device
// without "²" gets it raised; "#" in a name is no escape.
TEST(figures, drawn_labels) {
  figure_data d = two_series();
  d.file = "site#1.rwl";
  figure_page page;
  page.device = "pngcairo";
  std::vector<std::string> c = drawn(means_figure(d), page);
  EXPECT_EQ(c[0], "plsdev pngcairo");
  EXPECT_TRUE(has(c, "plspage 1600 1200"));
  EXPECT_TRUE(has(c, "plmtex 't' 1.2 0.5 0.5 'site##1.rwl: mean of 2 series'"));
  EXPECT_TRUE(has(c, "plmtex 'b' 3.2 0.5 0.5 'Year'"));
  // The widest numbers are 3 characters ("1.5", "0.5"): the labels stand
  // 1 + 0.62 * 3 + 1.2 character heights left of the axis.
  for (const char* l : {"Ring width (mm)", "BAI (cm²)", "Basal area (dm²)", "Series"})
    EXPECT_TRUE(has(c, std::string("plmtex 'l' 4.06 0.5 0.5 '") + l + "'")) << l;
  page.device = "pscairo";
  page.unicode = false;
  c = drawn(means_figure(d), page);
  EXPECT_TRUE(has(c, "plmtex 'l' 4.06 0.5 0.5 'BAI (cm#u2#d)'"));
  EXPECT_TRUE(has(c, "plmtex 'l' 4.06 0.5 0.5 'Basal area (dm#u2#d)'"));
  // Only the lowest panel numbers its years.
  int32_t numbered = 0;
  for (const std::string& s : c)
    if (s.rfind("plaxes ", 0) == 0 && s.find("'bcnsto'") != std::string::npos) numbered++;
  EXPECT_EQ(numbered, 1);
  EXPECT_EQ(c.back(), "plend");
}

}  // namespace
