/*
 * Checks format compilation and the control that steps through a compiled format. One table pairs
 * format texts with the fault they must give, or with none. The other pairs a text and an item
 * count with the expected event log. In walk, control sends literals, moves and record changes to
 * a recorder, while the data edits it returns are appended to the same log, so the log shows how
 * the two interleave.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/control.h"
#include "format/format.h"

using namespace fio;

namespace {

struct parse_case {
  const char* text;
  // Compared as text, so the exact wording of each message is fixed here.
  const char* err;  // nullptr: accepted
};

// The fault depends on where a number stands: 99999999999 before i2 is an illegal repeat count,
// but as a width or before x it is a general format error. In (5habc) the count asks for 5
// characters and only the 4 of "abc)" remain.
const parse_case parse_cases[] = {
    {"(i2)", nullptr},
    {"  (I2)   trailing text is ignored )(", nullptr},
    {"(1x,'Mx series= ',i4,' Mx age= ',i4)", nullptr},
    {"(A,T9,I4,10I6)", nullptr},
    {"(2(2X,I8),T23,A)", nullptr},
    {"(//1x,'Read?')", nullptr},
    {"(1x,'> ',$)", nullptr},
    {"(1x,'> ',\\)", nullptr},
    {"(1x,i4,   12f11.6)", nullptr},
    {"(1 0 X, I 4)", nullptr},
    {"(bz,i2)", nullptr},
    {"(t5,i3)", nullptr},
    {"(tl2,tr3,i1)", nullptr},
    {"(1pe12.4e3,-2p,f8.2,sp,i3,ss,s)", nullptr},
    {"(g12.4,g12.4e2,d10.3,l2,l,a,i,f,e,g)", nullptr},
    {"(3habc,i2)", nullptr},
    {"(\"it\"\"s\",'it''s')", nullptr},
    {"(i3:i3)", nullptr},
    {"(i5.3)", nullptr},
    {"f6.3", "Format string missing opening ("},
    {"", "Format string missing opening ("},
    {"   ", "Format string missing opening ("},
    {"x(i2)", "Format string missing opening ("},
    {"(f6.3", "Format string has unmatched parens"},
    {"((i2)", "Format string has unmatched parens"},
    {"(i2,'abc)", "Format string has unmatched quotes"},
    {"(0i2)", "Illegal repeat count"},
    {"(-2i2)", "Illegal repeat count"},
    {"(0(i2))", "Illegal repeat count"},
    {"(i2,3)", "Illegal repeat count"},
    {"(2bz,i2)", "Illegal repeat count"},
    {"(2,i2)", "Illegal repeat count"},
    {"(99999999999i2)", "Illegal repeat count"},
    {"(2'ab')", "Non-repeatable format descriptor"},
    {"(2/)", "Non-repeatable format descriptor"},
    {"(2:)", "Non-repeatable format descriptor"},
    {"(2$)", "Non-repeatable format descriptor"},
    {"(2t5)", "Non-repeatable format descriptor"},
    {"(2tl5)", "Non-repeatable format descriptor"},
    {"(2sp)", "Non-repeatable format descriptor"},
    {"(5habc)", "Hollerith count exceeds remaining format string"},
    {"(f6)", "Error in format string"},
    {"(f6.)", "Error in format string"},
    {"(e10)", "Error in format string"},
    {"(i0)", "Error in format string"},
    {"(a0)", "Error in format string"},
    {"(q)", "Error in format string"},
    {"(b4)", "Error in format string"},
    {"(z4)", "Error in format string"},
    {"(t)", "Error in format string"},
    {"(t0)", "Error in format string"},
    {"(0x)", "Error in format string"},
    {"(p)", "Error in format string"},
    {"(h)", "Error in format string"},
    {"(i2.)", "Error in format string"},
    {"(99999999999x)", "Error in format string"},
    {"(i99999999999)", "Error in format string"},
    {"(-x)", "Error in format string"},
};

TEST(format_parse, accepts_and_names_each_fault) {
  for (const auto& c : parse_cases) {
    program p = compile(c.text);
    if (c.err) {
      // ASSERT leaves the whole test at the first bad format that is accepted, so the rows after
      // it are not tried.
      ASSERT_NE(p.err, nullptr) << c.text;
      EXPECT_STREQ(p.err, c.err) << c.text;
    } else {
      // The message is evaluated only when the check fails, so p.err is not null when it is
      // streamed.
      EXPECT_EQ(p.err, nullptr) << c.text << ": " << p.err;
    }
  }
}

TEST(format_parse, deep_nesting_is_parsed_and_left_to_control) {
  std::string t(1000, '(');
  t += "i2";
  t += std::string(1000, ')');
  t += ")";
  // The text now has 1001 opening and 1001 closing parentheses, far deeper than the 20 group
  // levels that control accepts in walk_cases.
  t = "(" + t;
  EXPECT_EQ(compile(t).err, nullptr);
}

// Records what format control asks of a statement, for a given item count.
struct recorder final : record_ops {
  std::string log;
  // Bounds a format that would otherwise ask for records without end.
  int records_left = 100;
  bool literal(const char* s, int32_t n) override {
    log += "'" + std::string(s, size_t(n)) + "' ";
    return true;
  }
  void move(opc code, int32_t n) override {
    const char* name = code == opc::x ? "X" : code == opc::t ? "T" : code == opc::tl ? "TL" : "TR";
    log += name + std::to_string(n) + " ";
  }
  bool next_record() override {
    log += "/ ";
    // The slash is logged before the answer, so a refused record shows too. The first 100 calls
    // succeed and the 101st returns false.
    return records_left-- > 0;
  }
};

std::string walk(const char* text, int items, bool output = true) {
  program p = compile(text);
  if (p.err) return std::string("error: ") + p.err;
  recorder r;
  control c(p, r, output);
  edit e{};
  // Makes one call more than there are items, the last with false, to collect what follows the
  // final data edit. For (1x,i4/) and one item, the first call logs X1 and returns I4, and the
  // second logs the slash and stops.
  for (int i = 0; i <= items; i++) {
    step s = c.next(i < items, e);
    if (s == step::stop) break;
    if (s == step::halt) return r.log + "halt";
    if (s == step::fail) return r.log + "fail: " + c.err;
    // An edit without a width carries -1, hence A-1 in the expected logs. A negative d, a zero
    // scale and modes that are off leave no trace.
    r.log += std::string(1, e.kind) + std::to_string(e.w);
    if (e.d >= 0) r.log += "." + std::to_string(e.d);
    if (e.bz) r.log += "z";
    if (e.scale) r.log += "p" + std::to_string(e.scale);
    if (e.sp) r.log += "+";
    r.log += " ";
  }
  return r.log + (c.dollar ? "$" : "end");
}

// Groups nested n deep around one data edit.
std::string nest(const char* before, int n) {
  // The text in before must hold exactly one unclosed parenthesis, which the extra closing one
  // matches: nest("(", 2) gives (((i1))).
  std::string s = before;
  s.append(size_t(n), '(');
  s += "i1";
  s.append(size_t(n + 1), ')');
  return s;
}

struct walk_case {
  std::string text;
  int items;
  const char* events;
};

// With 9 items, (i1,2(i2,i3),i4) uses 6 in the first pass. The other 3 start a new record at the
// repeated group, not at i1.
const walk_case walk_cases[] = {
    // Exhaustion: literals and positioning up to the next data edit are done.
    {"(1x,'Yr. ',1000(a))", 0, "X1 'Yr. ' end"},
    {"(1x,'Yr. ',1000(a))", 2, "X1 'Yr. ' A-1 A-1 end"},
    {"(1x,'Year',100(1x,a12))", 3, "X1 'Year' X1 A12 X1 A12 X1 A12 X1 end"},
    {"(1x,'> ',$)", 0, "X1 '> ' $"},
    {"(//1x,'Read?')", 0, "/ / X1 'Read?' end"},
    {"(1x,i4/)", 1, "X1 I4 / end"},
    {"(i3:' never')", 1, "I3 end"},
    {"(i3,' after')", 1, "I3 ' after' end"},
    // Reversion to the last outermost group, with its repeat count.
    {"(10F8.3)", 25, "F8.3 F8.3 F8.3 F8.3 F8.3 F8.3 F8.3 F8.3 F8.3 F8.3 / F8.3 F8.3 F8.3 F8.3 F8.3 "
                     "F8.3 F8.3 F8.3 F8.3 F8.3 / F8.3 F8.3 F8.3 F8.3 F8.3 end"},
    {"(i1,2(i2,i3),i4)", 9, "I1 I2 I3 I2 I3 I4 / I2 I3 I2 end"},
    {"(i1,(i2),(i3))", 5, "I1 I2 I3 / I3 / I3 end"},
    {"(2i1)", 3, "I1 I1 / I1 end"},
    // Modes stay for the statement, through reversion.
    {"(bz,1p,sp,f4.1)", 2, "F4.1zp1+ / F4.1zp1+ end"},
    {"(A,T9,I4,10I6)", 12, "A-1 T9 I4 I6 I6 I6 I6 I6 I6 I6 I6 I6 I6 end"},
    {"(2(2X,I8),T23,A)", 3, "X2 I8 X2 I8 T23 A-1 end"},
    // Nesting: 20 levels of groups are fine, the 21st fails when entered.
    {nest("(", 20), 1, "I1 end"},
    {nest("(", 21), 1, "fail: Format group table overflow"},
    {nest("(i1,", 21), 1, "I1 fail: Format group table overflow"},
    {nest("(i1,1x,'not reached',", 21), 1, "I1 X1 'not reached' fail: Format group table overflow"},
    // Items left but nothing to transfer them with.
    {"(1x)", 1, "X1 fail: No data edit descriptor in format for the items left"},
    {"(i3,(1x))", 2, "I3 X1 / X1 fail: No data edit descriptor in format for the items left"},
};

TEST(format_control, events_for_item_counts) {
  for (const auto& c : walk_cases) EXPECT_EQ(walk(c.text.c_str(), c.items), c.events) << c.text;
}

// On output the same format fails after one pass. On input it goes on reading until the recorder
// refuses a record, which ends the walk with halt.
TEST(format_control, input_without_data_edits_reads_records_until_the_end) {
  EXPECT_EQ(walk("(1x)", 1, false).substr(0, 12), "X1 / X1 / X1");
  std::string log = walk("(1x)", 1, false);
  EXPECT_EQ(log.substr(log.size() - 4), "halt");
}

}  // namespace
