#include "output/decade_out.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "files/channel.h"
#include "files/fail.h"
#include "format/messages.h"
#include "input/trrw.h"

namespace {

// v right-aligned in w columns as Iw writes it: blanks before, a minus sign
// for a negative value, asterisks across the field when it does not fit.
void put_int(char* at, int32_t w, int32_t v) {
  uint32_t m = v < 0 ? 0u - uint32_t(v) : uint32_t(v);
  int32_t i = w;
  do {
    if (i == 0) {
      std::memset(at, '*', size_t(w));
      return;
    }
    at[--i] = char('0' + m % 10);
    m /= 10;
  } while (m);
  if (v < 0) {
    if (i == 0) {
      std::memset(at, '*', size_t(w));
      return;
    }
    at[--i] = '-';
  }
  std::memset(at, ' ', size_t(i));
}

// "000" to "999", a digit a byte, the first in the lowest.
constexpr auto triples = [] {
  std::array<uint32_t, 1000> t{};
  for (uint32_t i = 0; i < 1000; i++)
    t[i] = ('0' + i / 100) | ('0' + i / 10 % 10) << 8 | ('0' + i % 10) << 16;
  return t;
}();

// A six-column field of a value from -99999 to 999999, as nearly every
// value of a result is: its six digits as one word (the first in the lowest
// byte), the leading zeros but the last blanked, a minus sign before the
// first digit.
void put_six(char* at, int32_t v) {
  static_assert(std::endian::native == std::endian::little);
  const uint32_t m = v < 0 ? uint32_t(-v) : uint32_t(v);
  uint64_t w = uint64_t(triples[m / 1000]) | uint64_t(triples[m % 1000]) << 24;
  // The first byte that is not a zero, at most the last.
  const uint64_t z = (w ^ 0x303030303030u) | uint64_t(1) << 40;
  const int32_t lead = std::countr_zero(z) / 8;
  const uint64_t blank = (uint64_t(1) << (8 * lead)) - 1;
  w = (w & ~blank) | (0x202020202020u & blank);
  if (v < 0) w ^= uint64_t(' ' ^ '-') << (8 * (lead - 1));
  std::memcpy(at, &w, 6);
}

}  // namespace

int32_t decade_record(const char id[8], int32_t year, const int32_t* v, int32_t n, char* line) {
  std::memcpy(line, id, 8);
  put_int(line + 8, 4, year);
  for (int32_t j = 0; j < n; j++) {
    if (v[j] >= -99999 && v[j] <= 999999)
      put_six(line + 12 + 6 * j, v[j]);
    else
      put_int(line + 12 + 6 * j, 6, v[j]);
  }
  return 12 + 6 * n;
}

int32_t thousandths(float value) {
  const float p = value * 1000.0f;
  if (!(std::fabs(p) < 2147483520.0f)) return INT32_MAX;
  // The whole part and the rest are exact in single precision.
  int32_t t = int32_t(p);
  const float rest = p - float(t);
  if (rest >= 0.5f) t++;
  if (rest <= -0.5f) t--;
  return t;
}

bool decade_series(fio::sink& to, const char id[8], int32_t first, const float* values,
                   int32_t count) {
  if (count < 1) return true;
  int32_t year = first, i = 0, k = first_line_values(first);
  char line[72];
  for (;;) {
    int32_t slot[10];
    bool end = false;
    for (int32_t j = 0; j < k; j++) {
      if (i == count) {
        slot[j] = -9999;
        k = j + 1;
        end = true;
        break;
      }
      slot[j] = thousandths(values[i++]);
    }
    if (!to.put(line, decade_record(id, year, slot, k, line), true)) return false;
    if (end) return true;
    year += k;
    k = 10;
  }
}

void decade_series(int32_t channel, const char id[8], int32_t first, const float* values,
                   int32_t count) {
  if (count < 1) return;
  fio::sink* to = fio::out_channel(channel);
  if (!to) fio::fail(fio::msg::not_written, "WRITE", channel);
  if (!decade_series(*to, id, first, values, count)) fio::fail_os(to->os_error(), "WRITE", channel);
}
