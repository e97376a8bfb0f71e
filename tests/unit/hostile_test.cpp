// Statements under hostile formats and records: each ends in an outcome or a
// failure report, never in a hang, a crash or an unbounded allocation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/channel.h"
#include "files/fail.h"
#include "format/format.h"
#include "files/io.h"
#include "ended.h"

using namespace fio;

namespace {

// The second line of the failure report a write ends with, or "done".
std::string write_report(const std::string& form, items list) {
  memory_sink out;
  ended e = run_to_end([&] {
    attach(16, out);
    write(16, compile(form), list);
    fio::close(16);
  });
  if (e.status == -1) return "done";
  size_t a = e.text.find('\n') + 1;
  return e.text.substr(a, e.text.find('\n', a) - a);
}

// The outcome of an internal read with an error branch, and its message.
std::string read_outcome(const std::string& form, const std::string& rec) {
  int32_t i = 0;
  fio::result o = read_internal(rec, compile(form), {it(i)}, on_both);
  return o == done ? "done " + std::to_string(i) : o == eof ? "eof" : o.message;
}

std::string nested(int n, const char* inner) {
  return "(" + std::string(size_t(n), '(') + inner + std::string(size_t(n), ')') + ")";
}

TEST(hostile_format, endless_repeats_fail_on_input) {
  const char* spin = "Format repeats without transferring data";
  struct {
    std::string form, rec, want;
  } cases[] = {
      {"(2000000000(2000000000(1x)),i2)", " 5", spin},
      {"(2000000000(2000000000('ab')),i2)", " 5", spin},
      {"(1111111(123456(())))", " 5", spin},
      {"(2000000000(tr2000000000,tl2000000000),i2)", " 5", spin},
      // A repeat that ends in time is carried out: 3 times 1x, then the fields.
      {"(3(1x),i2)", "    7", "done 7"},
      // Record ends: the one record of an internal read is soon used up.
      {"(2000000000(2000000000(/)),i2)", " 5", "eof"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_outcome(c.form, c.rec), c.want) << c.form;
}

TEST(hostile_format, endless_output_fails_with_a_report) {
  const int32_t v = 7;
  EXPECT_EQ(write_report("(i1,2000000000(2000000000(/)))", {it(v), it(v)}),
            "? Format repeats without transferring data");
  EXPECT_EQ(write_report("(2000000000(2000000000(1x)))", {it(v)}),
            "? Format repeats without transferring data");
  // Literals without end are steps without data long before the record's bound.
  EXPECT_EQ(write_report("(2000000000('abc'))", {}), "? Format repeats without transferring data");
  EXPECT_EQ(write_report("(67108860x,'abcdefgh')", {}), "? Output record too long");
  EXPECT_EQ(write_report("(t2000000000,i1)", {it(v)}), "? Output record too long");
  EXPECT_EQ(write_report("(3(/),i1)", {it(v)}), "done");
}

TEST(hostile_format, groups_nested_1000_deep) {
  // Parsed whole; the 21st level fails when control enters it.
  EXPECT_EQ(read_outcome(nested(1000, "i2"), " 5"), "Format group table overflow");
  EXPECT_EQ(read_outcome(nested(19, "i2"), " 5"), "done 5");
  EXPECT_EQ(read_outcome("(" + std::string(1000, '(') + "i2", " 5"),
            "Format string has unmatched parens");
  EXPECT_EQ(read_outcome("(i2" + std::string(1000, ')'), " 5"), "done 5");
  const int32_t v = 7;
  EXPECT_EQ(write_report(nested(1000, "i2"), {it(v)}), "? Format group table overflow");
}

// The ends of the 32-bit range in a field are edit_test.cpp's (in_int); here,
// values beyond it through whole statements.
TEST(hostile_format, integer_fields_beyond_32_bits) {
  struct {
    const char* form;
    const char* rec;
    const char* want;
  } cases[] = {
      {"(i11)", "-2147483649", "Illegal character in numeric input"},
      {"(i30)", "  99999999999999999999999999", "Illegal character in numeric input"},
      {"(bz,i12)", "21474836    ", "Illegal character in numeric input"},
      {"(bz,i10)", "21474836  ", "done 2147483600"},
      {"(f12.0)", "  3000000000", "Illegal character in numeric input"},
      {"(e12.3)", "    1.0e+300", "Illegal character in numeric input"},
  };
  for (const auto& c : cases) EXPECT_EQ(read_outcome(c.form, c.rec), c.want) << c.form << c.rec;
}

TEST(hostile_record, nul_bytes_and_long_records) {
  std::string rec(" 5");
  rec += '\0';
  EXPECT_EQ(read_outcome("(i3)", rec), "Illegal character in numeric input");
  EXPECT_EQ(read_outcome("(i3)", std::string("4\0" "2", 3)), "Illegal character in numeric input");
  std::string big(4 << 20, ' ');
  big += "12";
  EXPECT_EQ(read_outcome("(t4194305,i2)", big), "done 12");
  EXPECT_EQ(read_outcome("(2000000000x,i2)", big), "done 0");
  // Positions stop at the largest column instead of wrapping round.
  EXPECT_EQ(read_outcome("(2000000000x,2000000000x,'ab',i2)", " 5"), "done 0");
}

}  // namespace


namespace {

// Records are kept to their bound, whatever a line holds: the rest of the
// line is read past, and tabs expand no further.
TEST(hostile_record, long_lines_are_kept_to_the_bound) {
  const std::string huge(max_record + 1000, 'x');
  const std::string tabs(100000, '\t');
  struct {
    const char* name;
    std::string text;
    int32_t tab;
    size_t first_len;
    char fill;
  } cases[] = {
      {"a line past the bound", huge + "\nnext", 8, max_record, 'x'},
      {"tabs at the widest width", tabs + "\nnext", 1000, max_record, ' '},
      {"carriage returns dropped", std::string(3 * max_record, '\r') + "ab\nnext", 8, 2, 'a'},
  };
  for (auto& c : cases) {
    memory_records src(c.text);
    src.line.tab = c.tab;
    record r;
    ASSERT_EQ(src.next(r), rs::ok) << c.name;
    EXPECT_EQ(size_t(r.len), c.first_len) << c.name;
    EXPECT_EQ(r.s[0], c.fill) << c.name;
    ASSERT_EQ(src.next(r), rs::ok) << c.name;
    EXPECT_EQ(std::string(r.s, size_t(r.len)), "next") << c.name;
  }
}

// A line that never ends ends the run, even in a statement with branches.
TEST(hostile_record, a_line_without_an_end_ends_the_run) {
  ended e = run_to_end([] {
    open_in(14, "/dev/zero");
    text<80> line;
    read(14, fixed<"(a80)">(), {it(line)}, on_both);
  });
  EXPECT_EQ(e.status, 255);
  EXPECT_EQ(e.text,
            "? Run-time error in formatted input/output\n"
            "? Input record too long: no line end in 256 MiB\n? READ(UNIT=14,...\n");
}

}  // namespace
