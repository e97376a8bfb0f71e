#include <gtest/gtest.h>

#include <cstring>

#include "format/decimal.h"

namespace {

float from_bits(uint32_t b) {
  float v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// Both paths must give the same cut digits; any difference is a fault of the fast one.
void expect_same(uint32_t b) {
  float v = from_bits(b);
  fio::digits8 a = fio::decimal8(v), c = fio::decimal8_exact(v);
  ASSERT_EQ(a.digits, c.digits) << std::hex << b;
  ASSERT_EQ(a.exp10, c.exp10) << std::hex << b;
  ASSERT_GE(a.digits, 10000000u) << std::hex << b;
  ASSERT_LE(a.digits, 99999999u) << std::hex << b;
}

TEST(decimal8, known_values) {
  struct row {
    float v;
    uint32_t digits;
    int32_t exp10;
  } rows[] = {
      {0.1f, 10000000, 0},             // 0.100000001490116...
      {1.0f, 10000000, 1},
      {-2.5f, 25000000, 1},            // sign ignored
      {1234.5677f, 12345677, 4},       // 1234.56774902...: cut, not rounded
      {0.12345678f, 12345678, 0},      // 0.123456783...
      {16777216.0f, 16777216, 8},
      {1e8f, 10000000, 9},
      {3.4028235e38f, 34028234, 39},   // largest finite: 340282346638...
      {1.17549435e-38f, 11754943, -37},  // smallest normal
      {from_bits(1), 14012984, -44},   // smallest subnormal 1.40129846e-45
      {from_bits(0x7fffff), 11754942, -37},  // largest subnormal
  };
  for (const row& r : rows) {
    for (auto f : {fio::decimal8, fio::decimal8_exact}) {
      fio::digits8 d = f(r.v);
      EXPECT_EQ(d.digits, r.digits) << r.v;
      EXPECT_EQ(d.exp10, r.exp10) << r.v;
    }
  }
}

// Every float of the binades where decimal exponents change often and where the
// fast path switches between its cases, then a strided sweep over all finite floats.
TEST(decimal8, fast_path_agrees_with_exact) {
  const uint32_t whole[][2] = {
      {0x00000001, 0x00020000},  // lowest subnormals
      {0x007e0000, 0x00810000},  // subnormal/normal boundary
      {0x3dcc0000, 0x3dce0000},  // around 0.1
      {0x4b000000, 0x4b020000},  // 2^22..: integers, shift cases meet
      {0x4b7f0000, 0x4b810000},  // around 2^24
      {0x4cbe0000, 0x4cc00000},  // around 1e8
      {0x7f7e0000, 0x7f800000},  // top binade
  };
  for (auto& r : whole)
    for (uint32_t b = r[0]; b < r[1]; b++) expect_same(b);
  for (uint64_t b = 1; b < 0x7f800000u; b += 1999) expect_same(uint32_t(b));
}

}  // namespace
