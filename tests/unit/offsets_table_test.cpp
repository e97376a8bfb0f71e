// The offsets table: its reading, the faults it names, and its rows given to
// the series of the ring-width files with a method each.
#include <gtest/gtest.h>

#include <string>

#include "files/channel.h"
#include "input/offsets_match.h"
#include "input/offsets_table.h"
#include "input/recorded_rows.h"

namespace {

// Parses text held in memory under the name t.csv, which is why the expected fault lines below
// begin with that name. A table_fault passes through to the caller, so a test calling this
// directly fails if its table is refused.
offsets_table table(const std::string& text) {
  fio::memory_records src(text);
  return read_offsets_table("t.csv", src);
}

// The one line a faulty table ends in, or "" when it reads.
std::string fault_of(const std::string& text) {
  // Only table_fault is caught. Another kind of exception escapes and fails the test instead of
  // passing for a fault line.
  try {
    table(text);
  } catch (const table_fault& f) {
    return fault_line(f);
  }
  return "";
}

// Lines are counted as they stand in the text: the header is 1, the row of 01A is 2, the blank
// line is 3 and the row of 01B is 4. The blank line and the line of bare commas give no row but
// still count, so a fault points at the line an editor shows.
TEST(offsets_table, columns_by_name_in_any_order_others_ignored) {
  const offsets_table t = table(
      "Note,diameter_cm,SERIES,po,d2pith_mm,bark_cm,tree,pith_rings\n"
      "x,21.5,01A,3,60,0.5,T1,\n"
      "\n"
      ",,01B,NA,,,,4\n"
      ",,,,,,,\n");
  ASSERT_EQ(t.rows.size(), 2u);
  EXPECT_FALSE(t.has_file);
  EXPECT_TRUE(t.has_tree);
  const offsets_row& a = t.rows[0];
  EXPECT_EQ(a.line, 2);
  EXPECT_EQ(a.series, "01A");
  EXPECT_EQ(a.tree, "T1");
  EXPECT_EQ(*a.diameter_cm, 21.5f);
  // The reader keeps po as written. Turning it into missing rings, 3 - 1 = 2, is left to
  // match_offsets.
  EXPECT_EQ(*a.po, 3);
  EXPECT_EQ(*a.d2pith_mm, 60.0f);
  EXPECT_EQ(*a.bark_cm, 0.5f);
  // An empty field stays unset rather than becoming 0, since 0 missing rings is a value in its own
  // right: the pith is there.
  EXPECT_FALSE(a.pith_rings);
  const offsets_row& b = t.rows[1];
  EXPECT_EQ(b.line, 4);
  // NA counts as an empty field, not as a malformed number.
  EXPECT_FALSE(b.po);
  EXPECT_FALSE(b.diameter_cm);
  EXPECT_EQ(*b.pith_rings, 4);
}

// With semicolons between the fields a comma is free to be the decimal mark, so 21,5 reads as
// 21.5. The quoted fields keep both their semicolon and their comma as text.
TEST(offsets_table, semicolons_with_a_decimal_comma_and_quotes) {
  const offsets_table t = table("series;file;diameter_cm\n\"a;1\";\"s,1.rwl\";21,5\n");
  ASSERT_EQ(t.rows.size(), 1u);
  EXPECT_EQ(t.rows[0].series, "a;1");
  EXPECT_EQ(t.rows[0].file, "s,1.rwl");
  EXPECT_EQ(*t.rows[0].diameter_cm, 21.5f);
}

// Whole lines are compared, including the leading space. The column is named where one field is to
// blame and left out for faults of the line or the file, such as an open quote. Column names are
// matched without regard to case, so po and PO collide.
TEST(offsets_table, each_fault_in_one_line_with_file_line_and_column) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"file,po\nx.rwl,3\n", " File t.csv, line 1: the header names no column series"},
      {"series,po,PO\n", " File t.csv, line 1, column po: given twice, as fields 2 and 3"},
      {"series,diameter_cm\na,2l.5\n", " File t.csv, line 2, column diameter_cm: \"2l.5\" is not a number"},
      {"series,diameter_cm\na,-2\n", " File t.csv, line 2, column diameter_cm: \"-2\" is negative"},
      {"series,d2pith_mm\na,-0.5\n", " File t.csv, line 2, column d2pith_mm: \"-0.5\" is negative"},
      {"series,pith_rings\na,-3\n", " File t.csv, line 2, column pith_rings: \"-3\" is negative"},
      {"series,pith_rings\na,2.5\n", " File t.csv, line 2, column pith_rings: \"2.5\" is not a whole number"},
      {"series,po\na,0\n", " File t.csv, line 2, column po: \"0\" is no cambial age: the first ring's is at least 1"},
      {"series,po\n,3\n", " File t.csv, line 2, column series: a row without a series"},
      {"series,po,pith_rings\na,3,5\n", " File t.csv, line 2, column po: po 3 says 2 rings missing, pith_rings 5"},
      {"series,bark_cm\na,inf\n", " File t.csv, line 2, column bark_cm: \"inf\" is not a number"},
      {"series,po\n\"a,3\n", " File t.csv, line 2: a quote is left open"},
      {"\n\n", " File t.csv, line 2: the file holds no header line"},
  };
  for (const auto& c : cases) EXPECT_EQ(fault_of(c.text), c.line) << c.text;
}

// The table is read inside the try as well, so a fault in reading comes back just like one in
// matching. With forced left out, the method follows from the values of each row.
std::string match_fault(const std::string& text, const std::vector<rw_file_series>& files,
                        std::optional<offset_method> forced = std::nullopt) {
  try {
    match_offsets(table(text), files, forced);
  } catch (const table_fault& f) {
    return fault_line(f);
  }
  return "";
}

// The result is indexed by file, then by series in the order of the file's ids. One kind of value
// picks its own method; a diameter together with either a distance (d) or a ring count (e) picks
// Bakker's.
TEST(offsets_match, method_from_the_values_given) {
  const auto got = match_offsets(table("series,po,d2pith_mm,diameter_cm,bark_cm\n"
                                       "a,3,,,\nb,,12.5,,\nc,,,30,1\nd,,12.5,30,\ne,5,,30,\n"),
                                 {{"s.rwl", {"a", "b", "c", "d", "e"}}}, std::nullopt);
  ASSERT_EQ(got.size(), 1u);
  ASSERT_EQ(got[0].size(), 5u);
  EXPECT_EQ(got[0][0].method, offset_method::pith);
  EXPECT_EQ(*got[0][0].pith_rings, 2);  // po 3: two rings missing
  EXPECT_EQ(got[0][1].method, offset_method::distance);
  EXPECT_EQ(got[0][2].method, offset_method::diameter);
  EXPECT_EQ(got[0][2].bark_cm, 1.0f);
  EXPECT_EQ(got[0][3].method, offset_method::bakker);
  EXPECT_EQ(got[0][4].method, offset_method::bakker);
  // The same kinds of values as row e, which would give Bakker's method if none were forced.
  const auto forced = match_offsets(table("series,po,diameter_cm\na,3,30\n"), {{"s.rwl", {"a"}}},
                                    offset_method::pith);
  EXPECT_EQ(forced[0][0].method, offset_method::pith);
}

// Series x occurs in both files, so the file column decides which row belongs to which. The row of
// longname9 names no file and is matched by its series alone.
TEST(offsets_match, rows_told_apart_by_file_and_matched_on_eight_characters) {
  const auto got = match_offsets(table("series,file,pith_rings\nx,a.rwl,1\nx,b.rwl,2\nlongname9,,3\n"),
                                 {{"a.rwl", {"x"}}, {"data/dir/b.rwl", {"x", "longname"}}},
                                 std::nullopt);
  EXPECT_EQ(*got[0][0].pith_rings, 1);
  EXPECT_EQ(*got[1][0].pith_rings, 2);  // the file's base name
  EXPECT_EQ(*got[1][1].pith_rings, 3);  // both cut to the 8 characters kept
}

// Faults arise in both directions: a series without a usable row, and a row without a series. A
// series with no row at all has no line to point at, so that message names just the table.
TEST(offsets_match, each_fault_in_one_line) {
  const std::vector<rw_file_series> one{{"s.rwl", {"a", "b"}}};
  const struct {
    const char* text;
    std::optional<offset_method> forced;
    const char* line;
  } cases[] = {
      {"series,po\na,3\n", std::nullopt, " File t.csv: no row for series b of s.rwl"},
      {"series,po\na,3\nb,1\na,2\n", std::nullopt,
       " File t.csv, line 4, column series: a second row for series a of s.rwl, after line 2"},
      {"series,po,diameter_cm\na,3,\nb,,\n", std::nullopt,
       " File t.csv, line 3: series b has none of pith_rings, po, d2pith_mm and diameter_cm"},
      {"series,po,diameter_cm\na,3,20\nb,2,\n", offset_method::diameter,
       " File t.csv, line 3, column diameter_cm: series b has no value for the diameter method"},
      {"series,po\na,3\nb,1\nc,2\n", std::nullopt,
       " File t.csv, line 4, column series: a row without a series: c is in no ring-width file of the run"},
      {"series,file,po\na,,3\nb,,1\na,t.rwl,2\n", std::nullopt,
       " File t.csv, line 4, column file: a row without a series: a of t.rwl is in no ring-width file of the run"},
  };
  for (const auto& c : cases) EXPECT_EQ(match_fault(c.text, one, c.forced), c.line) << c.text;
}

}  // namespace

namespace {

// The rows come back in the order of the ids, not of the records: B1 is recorded first but asked
// for last. A repeated id takes its records in turn, so the first A1 gets 5 rings and the second
// the diameter 12.5. An id with no record still gets a row, holding its name alone, which keeps
// rows and ids aligned.
TEST(recorded_rows, a_row_a_series_from_what_its_file_records) {
  std::vector<recorded_offsets> rec(4);
  rec[0] = {"B1", true, 7, true, 30.0f, "t1"};            // the pith there: no ring missing
  rec[1] = {"A1", false, 5, {}, {}, ""};
  rec[2] = {"A1", {}, {}, {}, 12.5f, "t2"};               // the second series named A1
  rec[3] = {"longname9", false, {}, false, {}, "t3"};     // bark gives no thickness
  const std::vector<offsets_row> got = recorded_rows(rec, {"A1", "C1", "longname", "A1", "B1"});
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(*got[0].pith_rings, 5);
  EXPECT_FALSE(got[0].diameter_cm);
  EXPECT_FALSE(got[1].pith_rings || got[1].diameter_cm || !got[1].tree.empty());  // records nothing
  EXPECT_EQ(got[1].series, "C1");
  EXPECT_EQ(got[2].tree, "t3");
  EXPECT_FALSE(got[2].pith_rings || got[2].bark_cm);
  EXPECT_EQ(*got[3].diameter_cm, 12.5f);
  // The pith flag outweighs the count recorded beside it: 7 is set aside for 0.
  EXPECT_EQ(*got[4].pith_rings, 0);
  EXPECT_EQ(*got[4].diameter_cm, 30.0f);
  EXPECT_EQ(got[4].tree, "t1");
}

TEST(offsets_match, the_table_before_what_the_file_records) {
  rw_file_series f{"f.fh", {"a", "b", "c"}};
  // The records run parallel to the ids, one for each series.
  f.recorded.resize(3);
  for (size_t i = 0; i < 3; i++) f.recorded[i].series = f.ids[i];
  f.recorded[0].pith_rings = 4;
  f.recorded[0].diameter_cm = 30.0f;
  f.recorded[1].pith_rings = 2;
  f.recorded[1].tree = "t";
  std::string overridden;
  // Series a has no row and lives on its file's values, b has values from both sides, and c has
  // its own from the table alone.
  const auto got = match_offsets(table("series,po,d2pith_mm\nb,,8\nc,6,\n"), {f}, std::nullopt, &overridden);
  EXPECT_EQ(got[0][0].method, offset_method::bakker);  // the file's alone, no row
  EXPECT_EQ(*got[0][0].pith_rings, 4);
  // The table's value settles the method, even though the file's ring count is kept beside it.
  EXPECT_EQ(got[0][1].method, offset_method::distance);
  EXPECT_EQ(*got[0][1].distance_mm, 8.0f);             // the table's beside the file's
  EXPECT_EQ(*got[0][1].pith_rings, 2);
  EXPECT_EQ(got[0][1].tree, "t");
  EXPECT_EQ(*got[0][2].pith_rings, 5);                 // po 6 of the table
  // The table gave b a distance where the file had only a ring count, so nothing recorded was
  // replaced.
  EXPECT_TRUE(overridden.empty());
  // Now po 3 means 2 missing rings where the file records 4, so a is reported. Series c is not, as
  // its file records no value to replace.
  match_offsets(table("series,po\na,3\nc,6\n"), {f}, std::nullopt, &overridden);
  EXPECT_EQ(overridden, "a of f.fh");
  f.recorded[2] = {};
  f.recorded[2].series = "c";
  // Without a table row for c the fault names the ring-width file, not the table.
  EXPECT_EQ(match_fault("series,po\na,3\n", {f}),
            " File f.fh: series c has none of pith_rings, po, d2pith_mm and diameter_cm");
}

}  // namespace
