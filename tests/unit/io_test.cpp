// Whole statements: records in, fields converted, items out, and the outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/channel.h"
#include "files/fail.h"
#include "files/io.h"
#include "ended.h"

using namespace fio;

namespace {

// The items of a case: 'i' integer, 'r' real, 'a' text of 8, 'l' logical.
struct values {
  // Eight slots a kind, taken without a bounds check: a case may name at most eight items of one
  // kind.
  int32_t i[8] = {};
  float r[8] = {};
  text<8> a[8];
  bool l[8] = {};
  // The items refer to the arrays above, which is how a read reaches what show() prints. A copy of
  // this struct would carry items that still refer to the arrays of the one it was copied from.
  std::vector<item> list;
  // Each kind has its own counter, so "ria" takes r[0], i[0] and a[0], and "iii" takes i[0] to
  // i[2]. A letter other than the four adds no item.
  explicit values(std::string_view kinds) {
    int ni = 0, nr = 0, na = 0, nl = 0;
    for (char k : kinds) {
      if (k == 'i') list.push_back(it(i[ni++]));
      if (k == 'r') list.push_back(it(r[nr++]));
      if (k == 'a') list.push_back(it(a[na++]));
      if (k == 'l') list.push_back(it(l[nl++]));
    }
  }
  // Passes the address and length of list, so the object has to outlive the statement that uses
  // the run.
  item_run run() const { return {list.data(), list.size()}; }
  // The values as text, in item order, for comparison.
  std::string show(std::string_view kinds) const {
    // Counts through the arrays just as the constructor does, so it needs the same kinds string to
    // print the right slots.
    std::string s;
    int ni = 0, nr = 0, na = 0, nl = 0;
    char buf[64];
    for (char k : kinds) {
      if (!s.empty()) s += '|';
      if (k == 'i') s += std::to_string(i[ni++]);
      if (k == 'r') {
        // Nine significant digits tell any two floats apart, so a result off by one last bit fails
        // the comparison; 2.134 therefore appears as 2.13400006.
        std::snprintf(buf, sizeof buf, "%.9g", double(r[nr++]));
        s += buf;
      }
      // The whole text with its trailing blanks: reading "abc" under a3 shows as abc and five
      // blanks.
      if (k == 'a') s += std::string(a[na++].all());
      if (k == 'l') s += l[nl++] ? "T" : "F";
    }
    return s;
  }
};

// One read and its outcome. Some rows turn on Fortran's rules: f6.3 on 2134 implies three decimals
// and gives 2.134; 2p divides a field without exponent by 100, so 1500 becomes 15; a10 into a text
// of 8 keeps the last eight characters. Under (2i2) a third item starts the format again on the
// next line.
struct read_case {
  const char* format;
  const char* input;  // lines separated by \n
  const char* kinds;
  const char* expect;  // values, or "error: message" / "eof"
};

// What the statement adds to the editing of a field: the field cut from the
// record by its width and position, BZ and kP reaching the editor, records
// and reversion, the message of a field that fails. How a field's text
// becomes a value is edit_test.cpp's (in_int, in_real).
const read_case read_cases[] = {
    // Integer fields: blanks, signs, a comma ending the field, short records.
    {"(i2)", "\n", "i", "0"},
    {"(bz,i2)", "7 ", "i", "70"},
    {"(i4)", "1 2", "i", "12"},
    {"(i1)", "12", "i", "1"},
    {"(i1)", "7x", "i", "7"},
    {"(i1)", "x7", "i", "error: Illegal character in numeric input"},
    {"(3i5)", "1,2,    3", "iii", "1|2|3"},
    {"(t5,i3)", "abcd123xyz", "i", "123"},
    {"(i2,tl2,i2)", "42", "ii", "42|42"},
    {"(i1,tr2,i1,x,i1)", "1..2.3", "iii", "1|2|3"},
    {"(2x,'ab',i2)", "....12", "i", "12"},
    {"(3h...,i2)", "...12", "i", "12"},
    {"(i2,i2)", "1", "ii", "1|0"},
    // Real fields: implied decimals, an exponent, the scale factor.
    {"(f6.3)", "  2134", "r", "2.13400006"},
    {"(e10.2)", "   1.5d+2", "r", "150"},
    {"(2p,f6.0)", "  1500", "r", "15"},
    {"(f3.1)", "1x2", "r", "error: Illegal character in numeric input"},
    {"(f5.1)", "\n", "r", "0"},
    // Texts and logicals.
    {"(a)", "  core1a", "a", "  core1a"},
    {"(a)", "abcdefghijk", "a", "abcdefgh"},
    {"(a10)", "abcdefghij", "a", "cdefghij"},
    {"(a3)", "abcdef", "a", "abc     "},
    {"(l5)", "  .tx", "l", "T"},
    {"(l5)", "false", "l", "F"},
    {"(g8.2,g5.0,g3.0)", "1.5     7    abc", "ria", "1.5|7|abc     "},
    // Records: "/" and reversion take further lines; the end of the file.
    {"(i2/i2)", "1\n2", "ii", "1|2"},
    {"(2i2)", "1 2\n3 4", "iii", "1|2|3"},
    {"(i2/)", "1", "i", "eof"},
    {"(1x)", "a\nb\nc", "i", "eof"},
    // A malformed format fails before anything is read.
    {"(f6)", "12", "r", "error: Error in format string"},
    {"i2", "12", "i", "error: Format string missing opening ("},
    // The item must suit the descriptor.
    {"(a2)", "12", "i", "error: Data edit descriptor does not suit the item"},
    // Mixed kinds convert: a real descriptor keeps the whole part for an integer.
    {"(f4.1)", " 2.7", "i", "2"},
    {"(i3)", " 21", "r", "21"},
};

TEST(statements, read_cases) {
  for (const auto& c : read_cases) {
    values v(c.kinds);
    memory_records src(c.input);
    program p = compile(c.format);
    // With on_both a failure or the end of the file comes back as a result, so one bad row does
    // not end the whole test program.
    fio::result got = read_from(src, 15, p, v.run(), on_both);
    std::string result = got == done    ? v.show(c.kinds)
                         : got == eof ? "eof"
                                      : std::string("error: ") + got.message;
    EXPECT_EQ(result, c.expect) << c.format << " on \"" << c.input << "\"";
  }
}

// What a read leaves besides its items: blank numeric fields (a field past
// the end of the record is blank too) and the rest of the record.
TEST(statements, read_trace) {
  // The expected rest belongs to the last record read. For (3i2) on " 1   5 x" the fields are "
  // 1", two blanks and " 5": one blank field, and " x" is left.
  struct {
    const char* format;
    const char* input;
    const char* kinds;
    int32_t blanks;
    const char* rest;
  } cases[] = {
      {"(i2)", " 2  core1a", "i", 0, "  core1a"},
      {"(i2)", "  ", "i", 1, ""},
      {"(i2)", "\n", "i", 1, ""},
      {"(i2)", " 0", "i", 0, ""},
      {"(f4.1)", "21.3   core1a", "r", 0, "   core1a"},
      {"(f4.1)", "      core1a", "r", 1, "  core1a"},
      {"(t5,i3)", "ab", "i", 1, ""},
      {"(i2,1x,a8)", " 4 x core1b", "i", 0, "x core1b"},
      {"(3i2)", " 1   5 x", "iii", 1, " x"},
      {"(3i2)", "\n", "iii", 3, ""},
      {"(i2/i2)", " 1 x\n   y", "ii", 1, " y"},
  };
  for (const auto& c : cases) {
    values v(c.kinds);
    memory_records src(c.input);
    ASSERT_EQ(read_from(src, 15, compile(c.format), v.run(), on_both), done) << c.format;
    // last_read() takes no source, so it has to be asked before another read is made.
    EXPECT_EQ(last_read().blank_fields, c.blanks) << c.format << " on \"" << c.input << "\"";
    EXPECT_EQ(last_read().rest, c.rest) << c.format << " on \"" << c.input << "\"";
  }
}

TEST(statements, empty_source_is_the_end_of_file) {
  values v("i");
  // An empty text holds no record at all, whereas "\n" holds one empty record, from which i2 reads
  // 0.
  memory_records src("");
  program p = compile("(i2)");
  EXPECT_EQ(read_from(src, 15, p, v.run(), on_both), eof);
}

// Gathers the records in one string, with a newline only where the statement ends the line. That
// makes the $ descriptor visible: its prompt comes out as " > " with nothing after it.
struct string_sink final : sink {
  std::string out;
  bool put(const char* s, int32_t len, bool end_line) override {
    out.append(s, size_t(len));
    if (end_line) out += '\n';
    return true;
  }
};

// Texts have no entry in nums, because the test gives them a fixed value.
struct write_case {
  const char* format;
  const char* kinds;
  std::vector<double> nums;  // integers and reals in item order
  const char* expect;
};

// Worked cases: 1500 under f10.6 needs the eleven characters of 1500.000000, so the field fills
// with asterisks; 1234.5677 is rounded to seven significant digits and padded with zeros. After
// (i2,(i3)) runs out, control goes back to the inner group, so the third item is edited by i3 on a
// new line. Blanks skipped by a trailing 2x are not written.
const write_case write_cases[] = {
    {"(1x,'Mx series= ',i4,' Mx age= ',i4,' Mx input files= ',i4)", "iii", {100, 2010, 50},
     " Mx series=  100 Mx age= 2010 Mx input files=   50\n"},
    {"(//1x,'Read file names from a list file?')", "", {}, "\n\n Read file names from a list file?\n"},
    {"(1x,'> ',$)", "", {}, " > "},
    {"(/1x,'Total series read = ',i4)", "i", {0}, "\n Total series read =    0\n"},
    {"(1x,'Yr. ',1000(a))", "", {}, " Yr. \n"},
    {"(1x,i4/)", "i", {5}, "    5\n\n"},
    {"(1x,i4,2x)", "i", {5}, "    5\n"},
    {"(i4,t2,'ab')", "i", {1234}, "1ab4\n"},
    {"(t5,i1,tl3,i1)", "ii", {1, 2}, "  2 1\n"},
    {"(i4)", "i", {12345}, "****\n"},
    {"(i6)", "i", {-9999}, " -9999\n"},
    {"(sp,i3,ss,i3)", "ii", {5, 5}, " +5  5\n"},
    {"(f12.6)", "r", {1234.5677}, " 1234.568000\n"},
    {"(f12.6)", "r", {0.12345678}, "    0.123457\n"},
    {"(f12.6)", "r", {0.1}, "    0.100000\n"},
    {"(f10.6)", "r", {1500.0}, "**********\n"},
    {"(1x,i4,  3f11.6)", "irrr", {1853, 1.23, 0.004803, 0.0}, " 1853   1.230000   0.004803   0.000000\n"},
    {"(2i3)", "iii", {1, 2, 3}, "  1  2\n  3\n"},
    {"(i2,(i3))", "iii", {1, 2, 3}, " 1  2\n  3\n"},
    {"(1x,'Year',100(1x,a12))", "aa", {}, " Year     AAAAAAAA     AAAAAAAA\n"},
    {"(3x,i5,3x,a,3i5,f5.1)", "iaiiir", {1, 1853, 1880, 28, 21.3}, "       1   AAAAAAAA 1853 1880   28 21.3\n"},
};

TEST(statements, write_cases) {
  for (const auto& c : write_cases) {
    values v(c.kinds);
    // n runs over nums for both kinds together, while ni and nr count the slots of each: in "irrr"
    // the second number goes to r[0].
    int ni = 0, nr = 0, n = 0;
    for (const char* k = c.kinds; *k; k++) {
      if (*k == 'i') v.i[ni++] = int32_t(c.nums[size_t(n++)]);
      if (*k == 'r') v.r[nr++] = float(c.nums[size_t(n++)]);
      // Uses up no number. Both of the first two texts are set each time, which covers the rows
      // with two a items.
      if (*k == 'a') v.a[0] = v.a[1] = text<8>("AAAAAAAA");
    }
    string_sink out;
    program p = compile(c.format);
    write_to(out, 16, p, v.run());
    EXPECT_EQ(out.out, c.expect) << c.format;
  }
}

TEST(statements, unhandled_outcomes_end_with_the_failure_report) {
  // The same kinds of failure as in read_cases, now without branches. The unit given to the
  // statement decides the last line of the report: con shows as *, internal as INTERNAL, others by
  // their number.
  struct end_case {
    const char* format;
    const char* input;
    int32_t unit;
    const char* report;
  } cases[] = {
      {"(i1)", "x7", con,
       "? Run-time error in formatted input/output\n? Illegal character in numeric input\n"
       "? READ(UNIT=*,...\n"},
      {"(i2)", "", 14,
       "? Run-time error in formatted input/output\n? Attempt to read past end of file\n"
       "? READ(UNIT=14,...\n"},
      {"(f6.2", "1", 15,
       "? Run-time error in formatted input/output\n? Format string has unmatched parens\n"
       "? READ(UNIT=15,...\n"},
      {"(i2)", "ab", internal,
       "? Run-time error in formatted input/output\n? Illegal character in numeric input\n"
       "? READ(UNIT=INTERNAL,...\n"},
  };
  for (const auto& c : cases) {
    // The statement is expected to end the run, so it goes through run_to_end, which hands back
    // the exit status and the text printed.
    ended e = run_to_end([&] {
      int32_t v = 0;
      memory_records src(c.input);
      program p = compile(c.format);
      item one = it(v);
      // Without the branch argument there is no result to look at; the failure ends the run here.
      read_from(src, c.unit, p, {&one, 1});
    });
    EXPECT_EQ(e.status, 255) << c.format;
    EXPECT_EQ(e.text, c.report) << c.format;
  }
}

TEST(statements, failed_open_is_a_system_error) {
  // The failure comes from the open itself, before any read, and the report names OPEN with the
  // unit.
  ended e = run_to_end([] { open_in(14, "no/such/file"); });
  EXPECT_EQ(e.status, 255);
  EXPECT_EQ(e.text, "? System Error:\n? No such file or directory\n? OPEN(UNIT=14,...\n");
  // A directory is refused at the open as well, though the path exists.
  e = run_to_end([] { open_in(15, "/"); });
  EXPECT_EQ(e.text, "? System Error:\n? Is a directory\n? OPEN(UNIT=15,...\n");
}

TEST(statements, stops_carry_their_message_and_status) {
  ended e = run_to_end([] { stop("Sbr TRRW:  Over 25 text lines", 1); });
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.text, "Sbr TRRW:  Over 25 text lines\n");
  // An empty message prints nothing, not even a newline.
  e = run_to_end([] { stop("", 1); });
  EXPECT_EQ(e.text, "");
}

TEST(list_directed, reads_over_lines_with_nulls_repeats_and_slash) {
  // A null value leaves its item as it was: "1,,3" gives 1|9|3, and "2*,5" skips two items before
  // storing 5. A slash ends the statement, so in "1 / 5" the second item stays 9 and the 5 is not
  // used. Lines are read on until the items are filled, and words after the last value are
  // ignored.
  struct ld_case {
    const char* input;
    const char* kinds;
    const char* expect;  // before: all items 9 / 9.5 / F
  } cases[] = {
      {"\n  \n3.5", "r", "3.5"},
      {"1.5e2", "r", "150"},
      {"25", "r", "25"},
      {"/", "r", "9.5"},
      {"1,,3", "iii", "1|9|3"},
      {",2", "ii", "9|2"},
      {"1 2\n3", "iii", "1|2|3"},
      {"3*7", "iii", "7|7|7"},
      {"2*,5", "iii", "9|9|5"},
      {"1 / 5", "ii", "1|9"},
      {"4 trailing words", "i", "4"},
      {"T", "l", "T"},
      {".true.", "l", "T"},
      {"   t", "l", "T"},
      {"yes", "l", "F"},
      {"1", "l", "F"},
      {"f", "l", "F"},
  };
  for (const auto& c : cases) {
    values v(c.kinds);
    // Set after the constructor and through the arrays the items refer to, so an untouched item
    // shows as 9 or 9.5 and not as a zero that might have been read.
    for (auto& x : v.i) x = 9;
    for (auto& x : v.r) x = 9.5f;
    memory_records src(c.input);
    // Takes no branches and gives no outcome: a failure in any row would end the run, which the
    // next test looks at.
    ld_read_from(src, con, v.run());
    EXPECT_EQ(v.show(c.kinds), c.expect) << c.input;
  }
}

// Reported under the unit of the source read.
TEST(list_directed, bad_number_and_end_of_input_end_the_run) {
  // Blank lines hold no value, so "\n\n" is read through to the end of the input and fails like
  // the empty text. In "2*x" the repeat count is sound and the value after it is what fails.
  struct {
    const char* input;
    int32_t unit;
    const char* report;
  } cases[] = {
      {"abc", con,
       "? Run-time error in formatted input/output\n? Illegal character in numeric input\n"
       "? READ(UNIT=*,...\n"},
      {"\n\n", con,
       "? Run-time error in formatted input/output\n? Attempt to read past end of file\n"
       "? READ(UNIT=*,...\n"},
      {"2*x", 15,
       "? Run-time error in formatted input/output\n? Illegal character in numeric input\n"
       "? READ(UNIT=15,...\n"},
      {"", 14,
       "? Run-time error in formatted input/output\n? Attempt to read past end of file\n"
       "? READ(UNIT=14,...\n"},
  };
  for (const auto& c : cases) {
    ended e = run_to_end([&] {
      float f = 0.0f;
      item one = it(f);
      memory_records src(c.input);
      ld_read_from(src, c.unit, {&one, 1});
    });
    // Checked along with the text, since a list-directed failure has to end the run with the same
    // status as a formatted one.
    EXPECT_EQ(e.status, 255) << c.input;
    EXPECT_EQ(e.text, c.report) << c.input;
  }
}

}  // namespace
