// Offset files with several values a line, and lines that name their series.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/io.h"
#include "input/offset_file.h"
#include "rw_files.h"

namespace {

// An offset file holding text, read under the given layout for series of
// the given identifiers; the files live in memory.
struct offset_case {
  test_files files;
  offset_setup setup;
  series_file rw;
  std::string path;
  std::vector<offset> values;
};

std::unique_ptr<offset_case> pair_with(offset_method kind, bool bark, bool ids, const std::string& form,
                                       const std::string& text, const std::vector<std::string>& series_ids) {
  auto t = std::make_unique<offset_case>();
  t->path = t->files.add(text);
  t->setup = {kind, bark, ids, form};
  for (const auto& id : series_ids) {
    series s;
    s.id.set(id);
    s.first = 1900;
    s.widths = {1.0f};
    t->rw.all.push_back(s);
  }
  t->rw.first = t->rw.last = 1900;
  return t;
}

struct values {
  int32_t pith;
  float diameter, bark, distance;
};

values of(const offset_case& t, int32_t i) {
  const offset& o = t.values[size_t(i - 1)];
  return {o.pith, o.diameter, o.bark, o.distance};
}

void expect_values(const offset_case& t, int32_t i, values v, const std::string& label) {
  const values got = of(t, i);
  EXPECT_EQ(got.pith, v.pith) << label << " series " << i;
  EXPECT_EQ(got.diameter, v.diameter) << label << " series " << i;
  EXPECT_EQ(got.bark, v.bark) << label << " series " << i;
  EXPECT_EQ(got.distance, v.distance) << label << " series " << i;
}

std::string by_position(offset_case& t, int32_t& count) {
  offsets_read got = offsets_by_position(t.setup, t.rw, t.path, nullptr);
  t.values = got.values;
  count = got.count;
  return got.why;
}

offset_mismatch by_id(offset_case& t) { return offsets_by_id(t.setup, t.rw, t.path, t.values); }

std::string message(const offset_case& t, const offset_mismatch& m) {
  return mismatch_message(t.setup, t.rw, "a.rw", t.path, m);
}

// By position: each layout's values from one line under the user's format;
// whatever the line holds beyond them is ignored.
TEST(offset_file, layouts_by_position) {
  struct {
    offset_method kind;
    bool bark;
    std::string form, text;
    std::vector<values> want;
  } cases[] = {
      {offset_method::diameter, true, "(f6.1,f5.2)", "  21.3 0.85  core1a\n  45.2 1.10\n",
       {{0, 21.3f, 0.85f, 0}, {0, 45.2f, 1.1f, 0}}},
      {offset_method::diameter, true, "(2f5.1)", " 30.0  0.5\n 18.6  1.2\n", {{0, 30, 0.5f, 0}, {0, 18.6f, 1.2f, 0}}},
      {offset_method::distance, false, "(f5.1)", "  3.5  core1a\n 12.0\n", {{0, 0, 0, 3.5f}, {0, 0, 0, 12}}},
      {offset_method::bakker, false, "(i3,f6.1,f6.1)", "  5  12.5  21.3 core1a\n 12   0.0  40.0\n",
       {{5, 21.3f, 0, 12.5f}, {12, 40, 0, 0}}},
      {offset_method::bakker, false, "(i3,2f6.1)", "  5  12.5  21.3\n\n", {{5, 21.3f, 0, 12.5f}, {0, 0, 0, 0}}},
      // A diameter run without bark leaves the bark alone.
      {offset_method::diameter, false, "(f6.1,f5.2)", "  21.3 0.85\n", {{0, 21.3f, 0, 0}}},
  };
  for (const auto& c : cases) {
    auto t = pair_with(c.kind, c.bark, false, c.form, c.text, {"core1a", "core1b"});
    int32_t count = 0;
    EXPECT_EQ(by_position(*t, count), "") << c.form;
    EXPECT_EQ(count, int32_t(c.want.size())) << c.form;
    for (size_t j = 0; j < c.want.size(); j++) expect_values(*t, int32_t(j) + 1, c.want[j], c.form);
  }
}

TEST(offset_file, unreadable_value_by_position) {
  auto t = pair_with(offset_method::bakker, false, false, "(i3,2f6.1)", "  5  12.5  21.3\n  x  12.5  21.3\n", {"a", "b"});
  int32_t count = 0;
  EXPECT_EQ(by_position(*t, count), "Illegal character in numeric input");
  EXPECT_EQ(count, 1);
  expect_values(*t, 1, {5, 21.3f, 0, 12.5f}, "first line");
}

// The identifier is what follows the fields the format reads, from its first
// non-blank character, 8 characters at most.
TEST(offset_file, identifier_after_the_values) {
  struct {
    offset_method kind;
    bool bark;
    std::string form, line, id;
  } cases[] = {
      {offset_method::pith, false, "(i2)", " 2  core1a", "core1a"},
      {offset_method::diameter, false, "(f4.1)", "21.3core1a", "core1a"},
      {offset_method::diameter, true, "(f6.1,f5.2)", "  21.3 0.85 core 1b  ", "core 1b"},
      {offset_method::bakker, false, "(i3,2f6.1)", "  5  12.5  21.3    T01", "T01"},
      {offset_method::distance, false, "(f5.1) after the format", "  3.5 core2a", "core2a"},
      {offset_method::distance, false, "(f5.1,1x)", "  3.5Xcore2a", "core2a"},
      {offset_method::pith, false, "(i2)", " 2  core1a_long", "core1a_l"},
      // A format with edits past its values stops before them.
      {offset_method::diameter, false, "(f4.1,3x,a6)", "21.3   core1a", "core1a"},
      // A format that moves back leaves the rest after where it stopped.
      {offset_method::pith, false, "(t12,i2)", "core1a      7", ""},
  };
  for (const auto& c : cases) {
    auto t = pair_with(c.kind, c.bark, true, c.form, c.line + "\n", {c.id});
    offset_mismatch m = by_id(*t);
    EXPECT_TRUE(m.none()) << c.form << ": " << message(*t, m);
    EXPECT_EQ(m.extra_count, 0) << c.form;
  }
}

// Lines that do not hold what the format describes on one line.
TEST(offset_file, unreadable_line_by_identifier) {
  struct {
    std::string form, text;
    int32_t line;
  } cases[] = {
      {"(f6.1,f5.2)", "  21.3 0.85 a\n\n  x0.0 0.85 b\n", 3},  // blank lines count
      {"(f6.1/f5.2)", "  21.3\n 0.85 a\n", 1},                // values on two lines
      {"f6.1,f5.2", "  21.3 0.85 a\n", 1},                   // no format
  };
  for (const auto& c : cases) {
    auto t = pair_with(offset_method::diameter, true, true, c.form, c.text, {"a", "b"});
    offset_mismatch m = by_id(*t);
    EXPECT_EQ(m.bad_line, c.line) << c.form;
    EXPECT_NE(message(*t, m).find(", line " + std::to_string(c.line) + ": "), std::string::npos)
        << message(*t, m);
  }
}

// Series core1a, core1b, core2a and files that hold their diameters and
// bark in another order, with a line missing, a line too many, or both.
TEST(offset_file, matched_by_identifier) {
  const std::vector<std::string> ids = {"core1a", "core1b", "core2a"};
  const values a{0, 21.3f, 0.5f, 0}, b{0, 45.2f, 0.75f, 0}, c{0, 18.6f, 1.0f, 0}, none{0, 0, 0, 0};
  struct {
    std::string name, text;
    std::vector<values> want;
    std::string message;  // after the offset file's name
  } cases[] = {
      {"reordered", " 18.6 1.00 core2a\n 21.3 0.50 core1a\n\n 45.2 0.75   core1b\n", {a, b, c}, ""},
      {"missing line", " 18.6 1.00 core2a\n 21.3 0.50 core1a\n", {a, none, c},
       ": series of a.rw without an offset: core1b"},
      {"extra line", " 21.3 0.50 core1a\n 45.2 0.75 core1b\n 99.9 9.99 core9z\n 18.6 1.00 core2a\n",
       {a, b, c}, ": offsets without a series: core9z (line 3)"},
      {"both", " 21.3 0.50 core1a\n 99.9 9.99 core9z\n 21.3 0.50\n 45.2 0.75 core1b\n 45.2 0.75 core1b\n",
       {a, b, none},
       ": series of a.rw without an offset: core2a; offsets without a series: core9z (line 2), "
       "no identifier (line 3), core1b (line 5)"},
      {"empty", "", {none, none, none}, ": series of a.rw without an offset: core1a, core1b, core2a"},
  };
  for (const auto& k : cases) {
    auto t = pair_with(offset_method::diameter, true, true, "(f5.1,f5.2)", k.text, ids);
    const std::string name = t->path;
    offset_mismatch m = by_id(*t);
    std::string msg = message(*t, m);
    EXPECT_EQ(msg, k.message.empty() ? "" : name + k.message) << k.name;
    EXPECT_EQ(m.none(), k.message.empty()) << k.name;
    for (int32_t i = 1; i <= 3; i++) expect_values(*t, i, k.want[size_t(i) - 1], k.name);
  }
}

// Series that share an identifier take its lines in their order.
TEST(offset_file, shared_identifier_by_order) {
  auto t = pair_with(offset_method::pith, false, true, "(i3)", "  7 x\n  2 y\n  9 x\n", {"x", "y", "x"});
  EXPECT_TRUE(by_id(*t).none());
  EXPECT_EQ(of(*t, 1).pith, 7);
  EXPECT_EQ(of(*t, 2).pith, 2);
  EXPECT_EQ(of(*t, 3).pith, 9);
}

// A file of many lines for no series names a thousand and counts the rest.
TEST(offset_file, many_lines_without_a_series) {
  std::string text;
  for (int32_t j = 1; j <= 1500; j++) text += " 1 z" + std::to_string(j) + "\n";
  auto t = pair_with(offset_method::pith, false, true, "(i2)", text, {"a"});
  offset_mismatch m = by_id(*t);
  std::string msg = message(*t, m);
  EXPECT_EQ(m.extra_count, 1500);
  EXPECT_NE(msg.find("without an offset: a; offsets without a series: z1 (line 1), z2 (line 2)"),
            std::string::npos);
  EXPECT_NE(msg.find("z1000 (line 1000) and 500 more"), std::string::npos) << msg.substr(msg.size() - 60);
}

}  // namespace
