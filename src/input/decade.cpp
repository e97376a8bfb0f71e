// The fields of a decade line are integers under BN: blanks dropped, a sign
// only before the first digit, an empty field 0. A field of blanks followed
// by digits, as nearly every field of a file is, is read eight bytes at a
// time; any other field goes through the character loop of signed_field.
#include "input/decade.h"

#include <cstring>

namespace {

constexpr int32_t width(int32_t j) { return j == 0 ? 4 : 6; }
constexpr int32_t start(int32_t j) { return j == 0 ? 0 : 4 + 6 * (j - 1); }

// One field, exactly as integer input reads it.
bool signed_field(const char* c, int32_t w, int32_t& v) {
  int32_t a = 0;
  bool neg = false, sign = false, digit = false;
  for (int32_t i = 0; i < w; i++) {
    const char ch = c[i];
    if (ch == ' ') continue;
    if (ch >= '0' && ch <= '9') {
      a = a * 10 + (ch - '0');
      digit = true;
    } else if ((ch == '+' || ch == '-') && !sign && !digit) {
      sign = true;
      neg = ch == '-';
    } else {
      return false;
    }
  }
  if (sign && !digit) return false;
  v = neg ? -a : a;
  return true;
}

constexpr uint64_t ones = 0x0101010101010101u, high = 0x8080808080808080u;
constexpr uint64_t low7 = 0x7f7f7f7f7f7f7f7fu, blanks = 0x2020202020202020u;

// The field of w bytes ending at end, read as the last w bytes of a word
// (first character in the lowest byte), the bytes before it taken as blanks.
// Returns false when the field is not blanks followed by digits.
bool plain_field(const char* end, int32_t w, int32_t& v) {
  uint64_t x;
  std::memcpy(&x, end - 8, 8);
  const uint64_t keep = ~uint64_t(0) << (8 * (8 - w));
  x = (x & keep) | (blanks & ~keep);
  // Per byte, in its high bit: not a blank; a digit; at or after the first digit.
  const uint64_t t = x ^ blanks, x7 = x & low7;
  const uint64_t filled = (((t & low7) + low7) | t) & high;
  const uint64_t digit = (x7 + 0x50 * ones) & ~(x7 + 0x46 * ones) & ~x & high;
  uint64_t after = digit | digit << 8;
  after |= after << 16;
  after |= after << 32;
  if ((filled & ~digit) | (after & ~filled)) return false;
  // The digits, the blanks before them as zeros: pairs, then the four pairs.
  uint64_t d = x & 0x0f0f0f0f0f0f0f0fu & ((digit >> 7) * 0xff);
  d = d * 10 + (d >> 8);
  d = ((d & 0x000000ff000000ffu) * (100 + (uint64_t(1000000) << 32)) +
       ((d >> 16) & 0x000000ff000000ffu) * (1 + (uint64_t(10000) << 32))) >> 32;
  v = int32_t(d);
  return true;
}

}  // namespace

bool decade_line(const char* s, int32_t n, char id[8], int32_t& year, int32_t v[10]) {
  // Columns 9-72 at c, with the 4 columns before them readable: the line
  // itself, or a copy padded with blanks when it is shorter.
  char pad[80];
  const char* c = s + 8;
  if (n < 72) {
    const int32_t have = n > 0 ? n : 0;
    if (have > 0) std::memcpy(pad, s, size_t(have));
    std::memset(pad + have, ' ', size_t(80 - have));
    c = pad + 8;
  }
  int32_t f[11];
  bool plain = true;
  for (int32_t j = 0; j < 11; j++) plain &= plain_field(c + start(j) + width(j), width(j), f[j]);
  if (!plain)
    for (int32_t j = 0; j < 11; j++)
      if (!signed_field(c + start(j), width(j), f[j])) return false;
  if (n >= 8) {
    std::memcpy(id, s, 8);
  } else {
    std::memcpy(id, c - 8, 8);  // the padded copy
  }
  year = f[0];
  std::memcpy(v, f + 1, sizeof(int32_t) * 10);
  return true;
}
