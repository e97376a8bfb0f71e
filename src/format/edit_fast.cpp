// Fw.d from the bits of the float: |v| = m / 2^k, and the digits kept are the
// integer n = m * 10^s / 2^k rounded half up, s the decimals kept (d, or fewer
// so that at most 7 significant digits show). One product, one shift, table
// look-ups for the rest, and no branch on the value but its sign and whether
// it fits. Rounding the exact value once is rounding its 8-digit cut as the
// general path does, since no halfway point has a 9th digit. Iw takes the
// same digit table and the same right-aligned stores.
#include "format/edit_fast.h"

#include <bit>
#include <cstring>

namespace fio {

namespace {

static_assert(std::endian::native == std::endian::little, "fields are assembled in little-endian words");

constexpr uint32_t p10[8] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
constexpr uint32_t below_1e7 = 0x4b189680u;  // the bits of 10^7

// By the exponent field b of |v| (b <= 150 below 10^7): the integer digits
// of the smallest float of that binade, and the bits of the one power of
// ten inside the binade, from which on there is one more (all ones when
// there is none). Subnormals and zero (b = 0) have none.
struct digit_table {
  uint8_t t[151];
  uint32_t next[151];
  constexpr digit_table() : t(), next() {
    double low = 0.0;  // 2^(b - 127)
    for (int b = 0; b < 151; b++) {
      if (b == 1) {
        low = 1.0;
        for (int i = 0; i < 126; i++) low /= 2;
      } else if (b > 1) {
        low *= 2;
      }
      int n = 0;
      while (n < 7 && low >= double(p10[n])) n++;
      t[b] = uint8_t(n);
      next[b] = b > 0 && n < 7 && double(p10[n]) < 2 * low ? std::bit_cast<uint32_t>(float(p10[n])) : ~0u;
    }
  }
};
constexpr digit_table binade;

// Two decimal digits of each number below 100, first digit in the low byte.
struct pair_table {
  uint16_t p[100];
  constexpr pair_table() : p() {
    for (int i = 0; i < 100; i++) p[i] = uint16_t((i / 10) | ((i % 10) << 8));
  }
};
constexpr pair_table pairs;

constexpr uint64_t blanks8 = 0x2020202020202020u;
constexpr uint64_t zeros8 = 0x3030303030303030u;

// The 8 decimal digits of x < 10^8 as byte values, the first in the low byte.
uint64_t eight(uint32_t x) {
  const uint32_t hi = x / 10000, lo = x % 10000;
  return uint64_t(pairs.p[hi / 100]) | uint64_t(pairs.p[hi % 100]) << 16 |
         uint64_t(pairs.p[lo / 100]) << 32 | uint64_t(pairs.p[lo % 100]) << 48;
}

void store8(char* p, uint64_t x) { std::memcpy(p, &x, 8); }
void store4(char* p, uint32_t x) { std::memcpy(p, &x, 4); }

// The last `shown` digits of dg (digit values, 8 - shown leading zeros),
// right-aligned in 8 bytes with the sign (if any) before them and blanks in
// front; shown <= 7 when there is a sign.
uint64_t right_aligned(uint64_t dg, int32_t shown, char sg) {
  const uint64_t keep = (~uint64_t(0) << (4 * (8 - shown))) << (4 * (8 - shown));
  uint64_t r = ((dg + zeros8) & keep) | (blanks8 & ~keep);
  if (sg) {
    const int32_t at = 8 * (7 - shown);
    r = (r & ~(uint64_t(0xff) << at)) | uint64_t(uint8_t(sg)) << at;
  }
  return r;
}

// Columns 0 .. w-1 at out: blanks, then the last (up to 8) bytes of r.
void put_right(char* out, int32_t w, uint64_t r) {
  if (w >= 8) {
    std::memset(out, ' ', size_t(w - 8));
    store8(out + w - 8, r);
  } else if (w >= 4) {
    store4(out, uint32_t(r >> (8 * (8 - w))));
    store4(out + w - 4, uint32_t(r >> 32));
  } else {
    for (int32_t i = 0; i < w; i++) out[i] = char(r >> (8 * (8 - w + i)));
  }
}

// One value into w columns with d decimals, the edit already found fit:
// W and D are the same as compile-time constants, or 0 for any.
template <int32_t W, int32_t D>
inline void one(float v, int32_t w, int32_t d, bool sp, char* out) {
  if constexpr (W > 0) {
    w = W;
    d = D;
  }
  const uint32_t bits = std::bit_cast<uint32_t>(v), u = bits & 0x7fffffffu;  // |v|
  if (u >= below_1e7) {
    const edit e{'F', w, d, -1, 0, false, sp};
    return out_real(e, v, out);
  }
  // Subnormals and zero go through as if they had the implicit bit: every
  // value below 2^-126 rounds to 0 at 7 decimals either way.
  const uint32_t b = u >> 23, m = (u & 0x7fffffu) | 0x800000u, k = 150 - b;
  const uint32_t t = binade.t[b] + (u >= binade.next[b]);
  const uint32_t s = uint32_t(d) < 7 - t ? uint32_t(d) : 7 - t;
  // Half up: (2x + 2^k) / 2^(k+1). Past k = 62 the quotient is 0 anyway, as
  // x < 2^24 * 10^7 < 2^48.
  const uint64_t x = uint64_t(m) * p10[s];
  const uint32_t kc = k < 62 ? k : 62;
  const uint32_t n = uint32_t(((x << 1) + (uint64_t(1) << kc)) >> (kc + 1));  // <= 10^7
  // The digits of n: the first 8 - s are the integer part, the rest the s
  // decimals kept, after which come d - s zeros.
  const uint64_t dg = eight(n);
  const uint64_t ig = dg << (8 * s);
  const uint64_t fg = (((dg >> (8 * (7 - s))) >> 8) << (8 * (7 - d))) << 8;
  const int32_t intd = 8 - int32_t(uint32_t(std::countr_zero(ig)) >> 3);  // 0 for n < 10^s
  const char sg = bits > 0x80000000u ? '-' : sp ? '+' : 0;  // minus zero has no sign
  const int32_t need = (sg ? 1 : 0) + intd + 1 + d;
  if (need > w) {
    std::memset(out, '*', size_t(w));
    return;
  }
  const int32_t shown = intd + (intd == 0 && need < w);  // "0." when there is room
  // The decimals first: their word also covers columns that the integer part
  // and the point then overwrite.
  const int32_t lw = w - d - 1;
  store8(out + w - 8, fg + zeros8);
  put_right(out, lw, right_aligned(ig, shown, sg));
  out[lw] = '.';
}

bool fits(const edit& e) {
  return e.kind == 'F' && e.scale == 0 && e.d <= 7 && e.w >= 8 && e.w <= 40;
}

template <int32_t W, int32_t D>
void run(const edit& e, const float* v, int32_t n, char* out) {
  const int32_t w = e.w, d = e.d < 0 ? 0 : e.d;
  const bool sp = e.sp;
  for (int32_t i = 0; i < n; i++) one<W, D>(v[i], w, d, sp, out + int64_t(i) * w);
}

}  // namespace

bool fast_fixed_run(const edit& e, const float* v, int32_t n, char* out) {
  if (!fits(e)) return false;
  // The fields of the result and summary files, with their widths known to
  // the compiler.
  if (e.w == 11 && e.d == 6) {
    run<11, 6>(e, v, n, out);
  } else if (e.w == 12 && e.d == 6) {
    run<12, 6>(e, v, n, out);
  } else {
    run<0, 0>(e, v, n, out);
  }
  return true;
}

bool fast_int(const edit& e, int32_t v, char* out) {
  const int32_t w = e.w, m = e.kind == 'I' && e.d >= 0 ? e.d : 1;
  const uint32_t a = v < 0 ? 0u - uint32_t(v) : uint32_t(v);
  if (w < 1 || w > 40 || m < 1 || m > 7 || a >= 100000000u) return false;
  const uint64_t dg = eight(a);
  const int32_t nd = 8 - int32_t(uint32_t(std::countr_zero(dg)) >> 3), digits = nd > m ? nd : m;
  const char sg = v < 0 ? '-' : e.sp ? '+' : 0;
  const int32_t len = digits + (sg ? 1 : 0);
  if (len > w) {
    std::memset(out, '*', size_t(w));
  } else if (len > 8) {
    return false;  // eight digits and a sign
  } else {
    put_right(out, w, right_aligned(dg, digits, sg));
  }
  return true;
}

bool fast_fixed(const edit& e, float v, char* out) {
  return v > -1e7f && v < 1e7f && fast_fixed_run(e, &v, 1, out);
}

}  // namespace fio
