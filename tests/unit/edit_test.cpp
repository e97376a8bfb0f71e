#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "format/edit.h"

namespace {

using fio::edit;

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// A descriptor as format control hands it out: kind, w, d, e, kP, SP.
struct desc {
  char kind;
  int32_t w, d = -1, e = -1, k = 0;
  bool sp = false;
  edit get(bool bz = false) const { return {kind, w, d, e, k, bz, sp}; }
};

std::string put_real(const desc& d, float v) {
  std::string s(size_t(d.w), '?');
  fio::out_real(d.get(), v, s.data());
  return s;
}

std::string put_int(const desc& d, int32_t v) {
  std::string s(size_t(d.w), '?');
  fio::out_int(d.get(), v, s.data());
  return s;
}

struct real_out {
  desc d;
  float v;
  const char* want;
};

// Digits: the expansion is cut after 8 digits, rounded half away from zero
// at the last digit asked for, and never shows more than 7 significant digits.
TEST(out_real, f_digits_of_32_bit_reals) {
  const real_out rows[] = {
      {{'F', 12, 6}, 1234.5677f, " 1234.568000"},  // 1234.56774902: 7 digits, then zeros
      {{'F', 12, 6}, 0.12345678f, "    0.123457"},
      {{'F', 12, 6}, 0.1f, "    0.100000"},
      {{'F', 20, 10}, 1.0f / 3.0f, "        0.3333333000"},
      {{'F', 15, 3}, 123456789.0f, "  123456800.000"},  // stored as 123456792
      {{'F', 8, 2}, 2.675f, "    2.67"},   // 2.67499995: no double rounding
      {{'F', 8, 2}, 2.125f, "    2.13"},   // exact half: away from zero
      {{'F', 8, 2}, -2.125f, "   -2.13"},
      {{'F', 8, 0}, 2.5f, "      3."},
      {{'F', 8, 0}, 0.4f, "      0."},
      {{'F', 11, 6}, 0.0000004f, "   0.000000"},
      {{'F', 11, 6}, 0.0000006f, "   0.000001"},  // rounds up from above the first digit
      {{'F', 11, 6}, 0.00000049f, "   0.000000"},
      {{'F', 11, 6}, 0.0000005f, "   0.000000"},  // 4.99999987e-7: cut at 8 digits, below the half
      {{'F', 7, 2}, 9.996f, "  10.00"},           // carry into a new integer digit
      {{'F', 7, 3}, 0.0f, "  0.000"},
      {{'F', 11, 6}, 1e-30f, "   0.000000"},
      {{'F', 15, 1}, 3.4028235e38f, "***************"},
      {{'F', 45, 1}, 3.4028235e38f, "    340282300000000000000000000000000000000.0"},
      // Around the limits of the short path for Fw.d with d <= 7 below 10^7.
      {{'F', 11, 6}, -0.0f, "   0.000000"},
      {{'F', 11, 6}, 1e-45f, "   0.000000"},
      {{'F', 11, 6}, 9.9999995f, "   9.999999"},  // 9.99999905: the 7-digit cap
      {{'F', 11, 6}, 999.99994f, " 999.999900"},
      {{'F', 11, 6}, 1048.5765f, "1048.577000"},
      {{'F', 11, 6}, -290.86401f, "-290.864000"},
      {{'F', 12, 7}, 0.99999997f, "   0.9999999"},
      {{'F', 16, 6}, 9999999.0f, "  9999999.000000"},
      {{'F', 16, 6}, 10000000.0f, " 10000000.000000"},
  };
  for (const real_out& r : rows) EXPECT_EQ(put_real(r.d, r.v), r.want) << r.d.w << '.' << r.d.d << ' ' << r.v;
}

TEST(out_real, f_signs_zero_and_width) {
  const real_out rows[] = {
      {{'F', 11, 6}, -0.0000004f, "  -0.000000"},  // negative, rounded to zero
      {{'F', 11, 6}, -0.0f, "   0.000000"},      // minus zero is not negative
      {{'F', 8, 3, -1, 0, true}, 1.5f, "  +1.500"},
      {{'F', 8, 3, -1, 0, true}, 0.0f, "  +0.000"},
      {{'F', 4, 2}, 0.5f, "0.50"},
      {{'F', 3, 2}, 0.5f, ".50"},                // no room for the leading 0
      {{'F', 3, 2}, -0.5f, "***"},
      {{'F', 4, 2}, -0.5f, "-.50"},
      {{'F', 10, 6}, 1500.0f, "**********"},
      {{'F', 11, 6}, 1500.0f, "1500.000000"},
      {{'F', 10, 3, -1, 2}, 1.25f, "   125.000"},  // kP multiplies
      {{'F', 10, 3, -1, -1}, 1.25f, "     0.125"},
  };
  for (const real_out& r : rows) EXPECT_EQ(put_real(r.d, r.v), r.want) << r.d.w << '.' << r.d.d << ' ' << r.v;
}

TEST(out_real, e_and_d) {
  const real_out rows[] = {
      {{'E', 12, 4}, 1234.5f, "  0.1235E+04"},  // 1234.5 exactly: half rounds up
      {{'E', 10, 4}, 1234.5f, "0.1235E+04"},
      {{'E', 10, 4}, -1234.5f, "-.1235E+04"},
      {{'E', 9, 4}, -1234.5f, "*********"},
      {{'E', 12, 4}, 0.0f, "  0.0000E+00"},
      {{'E', 12, 4}, -0.0f, "  0.0000E+00"},
      {{'E', 15, 6}, 9.9999999f, "   0.100000E+02"},
      {{'E', 20, 13}, 0.1f, " 0.1000000000000E+00"},  // 7 digits, then zeros
      {{'E', 12, 4, 3}, 1e-30f, " 0.1000E-029"},
      {{'E', 8, 1, 1}, 1e5f, "  0.1E+6"},
      {{'E', 8, 1, 1}, 1e10f, "********"},     // exponent needs two digits
      {{'E', 12, 4}, 1e-40f, "  0.1000E-39"},  // subnormal
      {{'E', 12, 4}, 1.4e-45f, "  0.1401E-44"},
      {{'D', 12, 4}, 1234.5f, "  0.1235D+04"},
      {{'E', 12, 4, -1, 1}, 1234.5f, "  1.2345E+03"},  // kP: k digits before the point
      {{'E', 12, 4, -1, 2}, 1234.5f, "  12.345E+02"},
      {{'E', 12, 4, -1, 5}, 1234.5f, "  12345.E-01"},
      {{'E', 12, 4, -1, -2}, 1234.5f, "  0.0012E+06"},  // leading zeros after the point
      {{'E', 12, 4, -1, 1}, 0.0f, "  0.0000E+00"},
      {{'E', 12, 4, -1, 6}, 1234.5f, "************"},
      {{'E', 12, 4, -1, -4}, 1234.5f, "************"},
      {{'E', 12, 4, -1, 0, true}, 1234.5f, " +0.1235E+04"},
  };
  for (const real_out& r : rows) EXPECT_EQ(put_real(r.d, r.v), r.want) << r.d.kind << r.d.w << '.' << r.d.d << ' ' << r.v;
}

TEST(out_real, g_chooses_fixed_or_exponent_form) {
  const real_out rows[] = {
      {{'G', 15, 6}, 0.1f, "   0.100000    "},
      {{'G', 15, 6}, 0.09999999f, "   0.100000    "},  // decided after rounding
      {{'G', 15, 6}, 0.05f, "   0.500000E-01"},
      {{'G', 15, 6}, 5.0f, "    5.00000    "},
      {{'G', 15, 6}, 999999.4f, "    999999.    "},
      {{'G', 15, 6}, 999999.6f, "   0.100000E+07"},
      {{'G', 15, 6}, -1.2e10f, "  -0.120000E+11"},
      {{'G', 15, 6}, 0.0f, "   0.000000E+00"},  // zero takes the exponent form
      {{'G', 15, 6, 3}, 5.0f, "   5.00000     "},
      {{'G', 8, 3}, 999.0f, "999.    "},
      {{'G', 8, 3}, -999.0f, "********"},
      {{'G', 12, 4, -1, 2}, 1e6f, "  10.000E+05"},  // kP only in the exponent form
      {{'G', 12, 4, -1, 2}, 1e2f, "   100.0    "},
  };
  for (const real_out& r : rows) EXPECT_EQ(put_real(r.d, r.v), r.want) << r.d.w << '.' << r.d.d << ' ' << r.v;
}

TEST(out_real, infinity_and_nan) {
  const real_out rows[] = {
      {{'F', 10, 2}, inf, "  Infinity"},
      {{'F', 10, 2}, -inf, " -Infinity"},
      {{'E', 10, 2, -1, 0, true}, inf, " +Infinity"},
      {{'F', 8, 2}, inf, "Infinity"},
      {{'F', 8, 2}, -inf, "    -Inf"},
      {{'F', 3, 2}, inf, "Inf"},
      {{'F', 3, 2}, -inf, "***"},
      {{'G', 6, 2}, nan, "   NaN"},
      {{'F', 2, 0}, nan, "**"},
  };
  for (const real_out& r : rows) EXPECT_EQ(put_real(r.d, r.v), r.want) << r.d.w << ' ' << r.v;
}

TEST(out_int, widths_minimum_digits_and_signs) {
  struct row {
    desc d;
    int32_t v;
    const char* want;
  } rows[] = {
      {{'I', 6}, -9999, " -9999"},
      {{'I', 4}, 12345, "****"},
      {{'I', 4}, 1234, "1234"},
      {{'I', 4}, -123, "-123"},
      {{'I', 3}, -123, "***"},
      {{'I', 3}, 0, "  0"},
      {{'I', 6, 4}, -12, " -0012"},
      {{'I', 3, 3}, -12, "***"},
      {{'I', 5, 0}, 0, "     "},
      {{'I', 5, 0, -1, 0, true}, 0, "     "},
      {{'I', 5, 0}, 7, "    7"},
      {{'I', 6, -1, -1, 0, true}, 12, "   +12"},
      {{'I', 12}, INT32_MIN, " -2147483648"},
      {{'I', 11}, INT32_MAX, " 2147483647"},
      {{'G', 6, 2}, 42, "    42"},  // G for an integer item edits as I
  };
  for (const auto& r : rows) EXPECT_EQ(put_int(r.d, r.v), r.want) << r.d.w << ' ' << r.v;
}

TEST(out_text_logical, alignment) {
  char b[8];
  fio::out_text(6, "abc", 3, b);
  EXPECT_EQ(std::string(b, 6), "   abc");
  fio::out_text(2, "abc", 3, b);
  EXPECT_EQ(std::string(b, 2), "ab");
  fio::out_logical(3, true, b);
  EXPECT_EQ(std::string(b, 3), "  T");
  fio::out_logical(1, false, b);
  EXPECT_EQ(std::string(b, 1), "F");
}

TEST(out_free_real, six_significant_digits) {
  struct row {
    float v;
    const char* want;
  } rows[] = {
      {250.0f, "250.000"},
      {0.5f, "0.500000"},
      {12345.6f, "12345.6"},
      {2000.0f, "2000.00"},
      {0.0f, "0.000000"},
      {-0.0f, "0.000000"},
      {-1.5f, "-1.50000"},
      {0.1f, "0.100000"},
      {0.09999999f, "0.100000"},  // rounds into the fixed range
      {0.05f, "5.000000E-02"},
      {12345678.0f, "1.234568E+07"},
      {999999.4f, "999999."},
      {999999.6f, "9.999996E+05"},  // rounds out of it: 7 digits in the exponent form
      {1234.5677f, "1234.57"},
      {-3.4028235e38f, "-3.402823E+38"},
      {1.4e-45f, "1.401298E-45"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
      {nan, "NaN"},
  };
  for (const auto& r : rows) {
    char b[20];
    int32_t n = fio::out_free_real(r.v, b);
    EXPECT_EQ(std::string(b, size_t(n)), r.want) << r.v;
  }
}

// Input rows: descriptor, blank mode, field, whether it converts, the value.
struct int_in {
  desc d;
  bool bz;
  const char* s;
  bool ok;
  int32_t v;
};

TEST(in_int, blanks_signs_and_errors) {
  const int_in rows[] = {
      {{'I', 2}, false, " 7", true, 7},
      {{'I', 2}, false, "7 ", true, 7},
      {{'I', 2}, false, "  ", true, 0},
      {{'I', 2}, false, "", true, 0},
      {{'I', 2}, true, "7 ", true, 70},
      {{'I', 3}, true, " -5", true, -5},  // leading blanks are not zeros
      {{'I', 3}, true, "- 5", true, -5},
      {{'I', 5}, false, " 1 2 ", true, 12},
      {{'I', 5}, true, " 1 2 ", true, 1020},
      {{'I', 4}, false, "+12", true, 12},
      {{'I', 4}, false, "-0", true, 0},
      {{'I', 11}, false, "2147483647", true, INT32_MAX},
      {{'I', 11}, false, "-2147483648", true, INT32_MIN},
      {{'I', 11}, false, "2147483648", false, 0},
      {{'I', 20}, false, "99999999999999999999", false, 0},
      {{'I', 2}, false, "x7", false, 0},
      {{'I', 2}, false, "7x", false, 0},
      {{'I', 4}, false, "1.5", false, 0},
      {{'I', 4}, false, "1e2", false, 0},
      {{'I', 4}, false, "--1", false, 0},
      {{'I', 4}, false, "1-", false, 0},
      {{'I', 2}, false, "-", false, 0},
      {{'G', 4}, false, "  42", true, 42},
  };
  for (const int_in& r : rows) {
    int32_t v = -777;
    bool ok = fio::in_int(r.d.get(r.bz), r.s, int32_t(std::strlen(r.s)), v);
    EXPECT_EQ(ok, r.ok) << '"' << r.s << '"';
    EXPECT_EQ(v, r.ok ? r.v : -777) << '"' << r.s << '"';  // unchanged on failure
  }
}

struct real_in {
  desc d;
  bool bz;
  const char* s;
  bool ok;
  float v;
};

TEST(in_real, syntax_implied_point_and_scale) {
  const real_in rows[] = {
      {{'F', 6, 3}, false, "  2134", true, 2.134f},
      {{'F', 6, 3}, false, "  21.3", true, 21.3f},
      {{'F', 6, 3}, false, "   213", true, 0.213f},
      {{'F', 6, 3}, false, "2.13e1", true, 21.3f},
      {{'F', 4, 1}, false, " 213", true, 21.3f},
      {{'F', 6, 3}, false, "    5", true, 0.005f},  // missing leading digits are zeros
      {{'F', 6, 3}, false, "  5e2", true, 0.5f},     // point implied before the exponent
      {{'F', 6, 3}, true, "  21 ", true, 0.21f},     // BZ: 210 with 3 implied decimals
      {{'F', 6, 0}, false, "    25", true, 25.0f},
      {{'F', 8, 2}, false, "-.5", true, -0.5f},
      {{'F', 8, 2}, false, "+1.", true, 1.0f},
      {{'F', 8, 2}, false, "", true, 0.0f},
      {{'F', 8, 2}, false, "     ", true, 0.0f},
      {{'F', 8, 2}, false, ".", true, 0.0f},
      {{'F', 8, 2}, false, "-", true, 0.0f},
      {{'F', 8, 0}, false, "1.5E", true, 1.5f},
      {{'F', 8, 0}, false, "1.5e-2", true, 0.015f},
      {{'F', 8, 0}, false, "1.5D2", true, 150.0f},
      {{'F', 8, 0}, false, "1.5q+2", true, 150.0f},
      {{'F', 8, 0}, false, "1.5+2", true, 150.0f},
      {{'F', 8, 0}, false, "1.5-2", true, 0.015f},
      {{'F', 8, 0}, false, "1 . 5", true, 1.5f},
      {{'F', 8, 2, -1, 2}, false, "150.", true, 1.5f},   // kP divides
      {{'F', 8, 2, -1, -1}, false, "1.5", true, 15.0f},
      {{'F', 8, 2, -1, 2}, false, "1.5e2", true, 150.0f},  // not with an exponent
      {{'E', 12, 0}, false, "1e39", true, inf},
      {{'E', 12, 0}, false, "-1e39", true, -inf},
      {{'E', 12, 0}, false, "1e-50", true, 0.0f},
      {{'E', 12, 0}, false, "1e-45", true, 1.4e-45f},
      {{'E', 12, 0}, false, "1e99999999", true, inf},
      {{'F', 8, 2}, false, "1.2.3", false, 0},
      {{'F', 8, 2}, false, "1,5", false, 0},
      {{'F', 8, 2}, false, "1.5e+", false, 0},
      {{'F', 8, 2}, false, "1.5+", false, 0},
      {{'F', 8, 2}, false, "1e2.5", false, 0},
      {{'F', 8, 2}, false, "1.5x", false, 0},
      {{'F', 8, 2}, false, "x", false, 0},
      {{'F', 8, 2}, false, "--1", false, 0},
      {{'F', 8, 2}, false, "e5", false, 0},  // an exponent needs a digit before it
      {{'F', 8, 2}, false, "-+5", false, 0},
      {{'F', 8, 2}, false, "1e2e3", false, 0},
      {{'F', 9, 0}, false, "  INF", true, inf},
      {{'F', 9, 0}, false, "-inf", true, -inf},
      {{'F', 9, 0}, false, "Infinity ", true, inf},
      {{'F', 9, 0}, true, " +Inf  ", true, inf},
      {{'F', 9, 0}, false, "INFX", false, 0},
      {{'F', 9, 0}, false, "Inferior", false, 0},
      {{'F', 9, 0}, false, "NO", false, 0},
  };
  for (const real_in& r : rows) {
    float v = -777.0f;
    bool ok = fio::in_real(r.d.get(r.bz), r.s, int32_t(std::strlen(r.s)), v);
    EXPECT_EQ(ok, r.ok) << '"' << r.s << '"';
    EXPECT_EQ(v, r.ok ? r.v : -777.0f) << '"' << r.s << '"';
  }
  float v = 0;
  EXPECT_TRUE(fio::in_real(desc{'F', 4, 0}.get(), "NaN", 3, v));
  EXPECT_TRUE(std::isnan(v));
  EXPECT_TRUE(fio::in_real(desc{'F', 4, 0}.get(), "-0.0", 4, v));
  EXPECT_TRUE(std::signbit(v));
}

float bits(uint32_t b) {
  float v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// Correct rounding of the decimal value, including halfway cases decided only
// by digits far past the 9th and values near the ends of the range.
TEST(in_real, correctly_rounded) {
  struct row {
    const char* s;
    uint32_t want;
  } rows[] = {
      {"0.1", 0x3dcccccd},
      {"16777217", 0x4b800000},             // halfway: to even
      {"16777217.000000000000000000001", 0x4b800001},  // just above halfway
      {"16777216.999999999999999999999", 0x4b800000},
      {"16777219", 0x4b800002},             // halfway: to even, upwards
      {"3.4028235e38", 0x7f7fffff},
      {"3.40282356e38", 0x7f7fffff},     // just below the halfway point to 2^128
      {"3.40282357e38", 0x7f800000},
      {"3.4028236e38", 0x7f800000},
      {"1.4012984e-45", 0x00000001},
      {"7.006492e-46", 0x00000000},         // below half the smallest subnormal
      {"7.0064924e-46", 0x00000001},
      {"1.17549435e-38", 0x00800000},
      {"000000000000000000000000000000000000000000000000001.5", 0x3fc00000},
      // 2^-150 exactly (halfway between 0 and the smallest subnormal), then with a
      // non-zero digit beyond the 130th significant digit: only that digit rounds up.
      {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46",
       0x00000000},
      {"7.006492321624085354618647916449580656401309709382578858785341419448955413429303007433190941810607910156250000000000000000000000000001e-46",
       0x00000001},
  };
  for (const auto& r : rows) {
    float v = 0;
    ASSERT_TRUE(fio::in_real(desc{'F', 200, 0}.get(), r.s, int32_t(std::strlen(r.s)), v)) << r.s;
    uint32_t got;
    std::memcpy(&got, &v, sizeof got);
    EXPECT_EQ(got, r.want) << r.s << " -> " << bits(got);
  }
}

TEST(in_text, width_against_length) {
  struct row {
    int32_t w;
    const char* field;  // what the record had for the field
    int32_t len;
    const char* want;
  } rows[] = {
      {6, "abcdef", 4, "cdef"},  // wider field: rightmost characters
      {3, "abc", 5, "abc  "},
      {4, "abcd", 4, "abcd"},
      {6, "ab", 4, "ab  "},      // short at the end of the record
      {6, "abcde", 4, "bcde"},
      {5, "", 3, "   "},
      {30, "  name", 30, "  name                        "},
  };
  for (const auto& r : rows) {
    char b[40];
    fio::in_text(r.w, r.field, int32_t(std::strlen(r.field)), b, r.len);
    EXPECT_EQ(std::string(b, size_t(r.len)), r.want) << r.w << ' ' << r.field;
  }
}

TEST(in_logical, first_letter_after_blanks_and_point) {
  struct row {
    const char* s;
    bool want;
  } rows[] = {
      {"T", true},   {"t", true},      {".true.", true}, {"  .T", true}, {"  tx", true},
      {"F", false},  {".false.", false}, {"yes", false},  {"1", false},  {"", false},
      {"..t", false}, {"x", false},
  };
  for (const auto& r : rows) EXPECT_EQ(fio::in_logical(r.s, int32_t(std::strlen(r.s))), r.want) << r.s;
}

}  // namespace
