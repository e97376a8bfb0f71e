// The ring-width reader and the block reader, on small files held in memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/channel.h"
#include "ended.h"
#include "rw_files.h"
#include "files/fail.h"
#include "input/datar.h"
#include "input/trrw.h"

namespace {

// What the block reader fills: a title line and the values.
struct block {
  line80 line;
  std::vector<float> values;
};

// The first line covers 1853 to 1859, so it holds 7 values; with two full decades and the single
// 123 of 1880 the series has 28, and 123 is at index 27.
const char* abc01 =
    "ABC01   1853   100   110   120   130   140   150   160\n"
    "ABC01   1860   100   110   120   130   140   150   160   170   180   190\n"
    "ABC01   1870   100   110   120   130   140   150   160   170   180   190\n"
    "ABC01   1880   123   999\n";

}  // namespace

TEST(trrw, first_line_rule) {
  // The count runs from the year up to the next multiple of ten, for negative years too: -5 to -1
  // is 5 values, -19 to -11 is 9. A plain 10 - year % 10 would give 15 for -5, since % keeps the
  // sign in C++.
  struct { int32_t year, values; } cases[] = {
      {1853, 7}, {1850, 10}, {0, 10}, {1, 9}, {-5, 5}, {-10, 10}, {-1, 1}, {-19, 9}};
  for (auto c : cases) EXPECT_EQ(first_line_values(c.year), c.values) << c.year;
}

// Hundredths with 999, thousandths with -9999. In single precision
// 100 x 0.01f, 123 x 0.01f and those times 0.1f are the floats nearest 1,
// 1.23, 0.1 and 0.123 (worked with Python's struct).
TEST(trrw, terminators_set_the_unit) {
  reader r;
  std::string thou = abc01;
  // The new end mark is six characters wide like the one it replaces, so the columns stay in place
  // and only the unit differs between the two copies.
  thou.replace(thou.rfind("   999"), 6, " -9999");
  auto s = r.all(std::string(abc01) + thou);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].id, "ABC01   ");
  EXPECT_EQ(s[0].first, 1853);
  EXPECT_EQ(s[0].count, 28);
  EXPECT_EQ(s[0].v[0], 1.0f);
  EXPECT_EQ(s[0].v[27], 1.23f);
  EXPECT_EQ(s[1].count, 28);
  EXPECT_EQ(s[1].v[0], 0.1f);
  EXPECT_EQ(s[1].v[27], 0.123f);
}

TEST(trrw, series_shapes) {
  struct {
    const char* name;
    std::string text;
    // First year and count. The blank-line row expects 20: 9 values from the 1901 line (its empty
    // fields count as zeros), 10 from the blank line and 1 before the 999. Without a terminator
    // M01 keeps its 9 and takes one more from the M02 line, hence 10.
    std::vector<std::pair<int32_t, int32_t>> first_count;  // per series
  } cases[] = {
      {"terminator first", "T01     1910   999\n", {{1910, 0}}},
      {"values after the terminator ignored", "T01     1910     5   999     7\nT02     1920     9   999\n",
       {{1910, 1}, {1920, 1}}},
      {"blank line inside a series: ten zeros", "B01     1901     1\n\nB01     1920     2   999\n",
       {{1901, 20}}},
      {"blank lines where a series would start", "\n\nB01     1901     1   999\n\n\nB02     1905     1   999\n\n",
       {{1901, 1}, {1905, 1}}},
      {"missing terminator joins the next series", "M01     1901     1\nM02     1950     2   999\n",
       {{1901, 10}}},
      {"end of file inside a series drops it", "E01     1901     1\n", {}},
      {"negative first year", "N01       -5     1     2     3     4     5\nN01        0     6   999\n",
       {{-5, 6}}},
      {"CRLF and a tab after the identifier", "C0001\t1901    10    20   999\r\n", {{1901, 2}}},
  };
  for (auto& c : cases) {
    reader r;
    auto s = r.all(c.text);
    // A wrong number of series must end the test here, because the loop below indexes both lists
    // by the same i.
    ASSERT_EQ(s.size(), c.first_count.size()) << c.name;
    for (size_t i = 0; i < s.size(); i++) {
      EXPECT_EQ(s[i].first, c.first_count[i].first) << c.name;
      EXPECT_EQ(s[i].count, c.first_count[i].second) << c.name;
    }
  }
}

// Only a series that has begun and lacks its terminator is reported dropped.
TEST(trrw, end_of_file_inside_a_series_names_it) {
  struct {
    // The identifier is expected without its trailing blanks, unlike the id of a series, which is
    // padded to eight characters.
    std::string text, dropped;
  } cases[] = {
      {"E01     1901     1\n", "E01"},
      {"A01     1901     1   999\nE02     1901     1     2\nE02     1910     3\n", "E02"},
      {"A01     1901     1   999\n", ""},
      {"A01     1901     1   999\n\n\n", ""},
      {"A01     1901     1   999\nno data here\n", ""},
      {"a title line                                                                   #\n", ""},
  };
  for (auto& c : cases) {
    reader r;
    r.all(c.text);
    EXPECT_EQ(r.dropped, c.dropped) << c.text;
  }
}

TEST(trrw, blank_line_inside_series_reads_zeros) {
  reader r;
  // A first year of 1909 leaves room for one value on its line, so the zeros of the blank line
  // fall at indices 1 to 10 and the value of 1920 at 11, 12 in all.
  auto s = r.all("B01     1909     1\n\nB01     1920     2   999\n");
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].count, 12);
  EXPECT_EQ(s[0].v[0], 0.01f);
  for (int i = 1; i <= 10; i++) EXPECT_EQ(s[0].v[i], 0.0f);
  EXPECT_EQ(s[0].v[11], 0.02f);
}

// A series of as many values as the year capacity fills the values array;
// one more is refused without storing beyond it.
TEST(trrw, capacity) {
  // Builds a series of n equal values from year 1, with the 999 that ends it added as the last
  // entry.
  auto text = [](int32_t n) {
    std::vector<int32_t> v(size_t(n), 100);
    v.push_back(999);
    return decade_text("CAP", 1, v);
  };
  reader a;
  auto s = a.all(text(max_year));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].count, max_year);
  reader b;
  s = b.all(text(max_year + 1));
  ASSERT_EQ(s.size(), 1u);
  // The count still tells the full length, one above the capacity, so a caller can see that the
  // series did not fit. It must not be used as a bound for v in that case.
  EXPECT_EQ(s[0].count, max_year + 1);
}

TEST(trrw, over_25_title_lines_stop) {
  std::string t;
  // Exactly 25 title lines are still accepted; the extra one added further down is what ends the
  // run.
  for (int i = 0; i < 25; i++) t += "title line\n";
  reader ok;
  EXPECT_EQ(ok.all(t + "T01     1901     1   999\n").size(), 1u);
  reader r;
  const ended e = run_to_end([&] { r.all(t + "one title too many\nT01     1901     1   999\n"); });
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.text, "Sbr TRRW:  Over 25 text lines\n");
}

namespace {

// The format starts at column 23: one for the lead, one blank, eight for the count, two blanks,
// eight for the year, two blanks. So "(10F8.3)" ends at column 30, while the ")" of "(10F10.3)"
// falls at column 31.
std::string header(int32_t count, int32_t first, const char* form, char lead = 'N') {
  char b[96];
  std::snprintf(b, sizeof b, "%c %8d  %8d  %s", lead, count, first, form);
  return b;
}
// Pads or cuts the text to 79 characters and puts a # in column 80, so the line is always full
// width.
std::string title(const std::string& s) { return (s + std::string(80, ' ')).substr(0, 79) + "#"; }
std::string values(int32_t from, int32_t to) {
  std::string s;
  char b[16];
  for (int32_t i = from; i <= to; i++) {
    std::snprintf(b, sizeof b, "%8.3f", i / 1000.0);
    s += b;
    // Lines break after multiples of ten, not after ten values, so the layout fits a (10F8.3)
    // format only when from is 1, 11, 21 and so on. The second condition ends a short last line: 1
    // to 25 gives lines of 10, 10 and 5.
    if (i % 10 == 0 || i == to) s += "\n";
  }
  return s;
}

}  // namespace

// Blocks keep their own unit: values arrive exactly as written.
TEST(datar, block_through_trrw) {
  reader r;
  auto s = r.all(title("BLK01 site title") + "\n" + header(25, 1850, "(10F8.3)") + "\n" +
                 values(1, 25) + "D01     1901   100   999\n");
  ASSERT_EQ(s.size(), 2u);
  // A block has no identifier field; its id is the first eight characters of the title line.
  EXPECT_EQ(s[0].id, "BLK01 si");
  EXPECT_EQ(s[0].first, 1850);
  ASSERT_EQ(s[0].count, 25);
  EXPECT_EQ(s[0].v[0], 0.001f);
  EXPECT_EQ(s[0].v[24], 0.025f);
  EXPECT_EQ(s[1].id, "D01     ");
}

TEST(datar, header_rules) {
  struct {
    const char* name;
    std::string text;
    // -999 stands for the end of the file reached before a header.
    int32_t count;
    const char* title;
  } cases[] = {
      {"digits without parentheses stay a title",
       "X       12      1999  no format\n" + header(2, 1900, "(2F8.3)") + "\n" + values(1, 2), 2,
       "X       12"},
      {"a header not led by N and two blanks is also the title",
       header(2, 1900, "(2F8.3)", 'H') + "\n" + values(1, 2), 2, "H        2"},
      {"format cut at column 30 is no header",
       header(2, 1900, "(10F10.3)") + "\n" + header(3, 1900, "(3F8.3)") + "\n" + values(1, 3), 3,
       "title"},
      {"end of file before a header", "title\nmore title\n", -999, "more title"},
  };
  for (auto& c : cases) {
    auto t = std::make_unique<block>();
    // Set beforehand to show whether datar replaces it: the row with the cut format expects this
    // text to be still there, so that line is taken neither as header nor as title.
    t->line.set("title");
    int32_t count = 0, first = 0;
    test_files files;
    fio::open_in(14, files.add(c.text));
    datar(t->line, count, t->values, first, 14, max_year);
    fio::close(14);
    EXPECT_EQ(count, c.count) << c.name;
    EXPECT_EQ(t->line.trim().substr(0, std::string(c.title).size()), c.title) << c.name;
  }
}

// A short or broken block keeps the announced count and what was read, and
// says which it was; the values not read are 0, never what the reader held
// before (another series' values).
TEST(datar, failures_keep_count_and_values) {
  struct {
    const char* name;
    std::string text;
    series_end end;
  } cases[] = {
      {"end of file after 20 of 25", header(25, 1850, "(10F8.3)") + "\n" + values(1, 20),
       series_end::block_cut_off},
      {"letter in a value", header(25, 1850, "(10F8.3)") + "\n" + values(1, 20) +
                                "   0.021   0.022   0.0x3   0.024   0.025\n",
       series_end::block_bad_value},
  };
  for (auto& c : cases) {
    auto t = std::make_unique<block>();
    // Longer than the block and filled with 7, so that both a size left at 30 and an old value
    // left in place would show.
    t->values.assign(30, 7.0f);
    int32_t count = 0, first = 0;
    test_files files;
    fio::open_in(14, files.add(c.text));
    EXPECT_EQ(datar(t->line, count, t->values, first, 14, max_year), c.end) << c.name;
    fio::close(14);
    EXPECT_EQ(count, 25) << c.name;
    ASSERT_EQ(t->values.size(), 25u) << c.name;
    EXPECT_EQ(t->values[19], 0.02f) << c.name;
    // In the second row the fifth field of the broken line, 0.025, is readable but comes after the
    // bad one, and is still expected as 0.
    EXPECT_EQ(t->values[24], 0.0f) << c.name;
  }
}

TEST(datar, count_above_capacity_reads_nothing) {
  auto t = std::make_unique<block>();
  int32_t count = 0, first = 0;
  test_files files;
  fio::open_in(14, files.add(header(max_year + 1, 1, "(10F8.3)") + "\n" + values(1, 10)));
  datar(t->line, count, t->values, first, 14, max_year);
  fio::close(14);
  // The announced count is handed back even though no value is stored, so here count and the size
  // of values differ.
  EXPECT_EQ(count, max_year + 1);
  EXPECT_TRUE(t->values.empty());
}
