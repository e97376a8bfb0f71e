// Exact decimal digits of 32-bit reals. Every finite float is m * 2^e with an
// integer m < 2^24, so its decimal expansion is finite and can be cut exactly.
#include "format/decimal.h"

#include <cstring>

namespace fio {

namespace {

__extension__ typedef unsigned __int128 u128;

struct parts {
  uint32_t m;  // 0 < m < 2^24
  int32_t e;   // |v| = m * 2^e, -149 <= e <= 104
};

parts split(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  uint32_t be = (b >> 23) & 0xffu;
  uint32_t m = b & 0x7fffffu;
  if (be == 0) return {m, -149};
  return {m | 0x800000u, int32_t(be) - 150};
}

int32_t bitlen(uint32_t x) { return 32 - __builtin_clz(x); }

// 5^p for 0 <= p <= 55 (5^55 < 2^128).
struct pow5_table {
  u128 v[56];
  constexpr pow5_table() : v() {
    v[0] = 1;
    for (int i = 1; i < 56; i++) v[i] = v[i - 1] * 5;
  }
};
constexpr pow5_table pow5;

// 10^k for 0 <= k <= 38.
struct pow10_table {
  u128 v[39];
  constexpr pow10_table() : v() {
    v[0] = 1;
    for (int i = 1; i < 39; i++) v[i] = v[i - 1] * 10;
  }
};
constexpr pow10_table pow10;

}  // namespace

digits8 decimal8(float v) {
  parts p = split(v);
  // Pick p10 so that n = floor(|v| * 10^p10) lands in [10^7, 2*10^8):
  // |v| >= 2^(L-1) with L its bit length, and floor() of a log10(2) multiple
  // by the usual fixed-point constant.
  int32_t L = bitlen(p.m) + p.e;
  int32_t p10 = 7 - (((L - 1) * 78913) >> 18);
  uint64_t n;
  if (p10 >= 0) {
    // m * 10^p10 / 2^-e = m * 5^p10 * 2^(p10 + e). The product needs up to
    // 152 bits: keep it as hi * 2^64 + lo.
    u128 f = pow5.v[p10];
    u128 lo = u128(p.m) * uint64_t(f);
    u128 hi = u128(p.m) * uint64_t(f >> 64);
    int32_t s = p10 + p.e;
    if (s >= 0) {
      // Small result: the high part is zero here.
      n = uint64_t(lo << s);
    } else {
      int32_t r = -s;
      if (r >= 64) {
        u128 top = hi + (lo >> 64);
        n = uint64_t(r - 64 >= 128 ? 0 : top >> (r - 64));
      } else {
        n = uint64_t((hi << (64 - r)) + (lo >> r));
      }
    }
  } else {
    // |v| is an integer of up to 128 bits.
    u128 x = u128(p.m) << p.e;
    n = uint64_t(x / pow10.v[-p10]);
  }
  // Cutting a cut value again is the same as cutting once.
  if (n >= 100000000u) {
    n /= 10;
    p10--;
  }
  return {uint32_t(n), 8 - p10};
}

namespace {

// A plain little-endian bignum, big enough for m * 5^149 (about 370 bits).
struct big {
  uint32_t w[16];
  int32_t n;
};

void mul_small(big& b, uint32_t k) {
  uint64_t carry = 0;
  for (int32_t i = 0; i < b.n; i++) {
    uint64_t t = uint64_t(b.w[i]) * k + carry;
    b.w[i] = uint32_t(t);
    carry = t >> 32;
  }
  if (carry) b.w[b.n++] = uint32_t(carry);
}

uint32_t div_small(big& b, uint32_t k) {
  uint64_t rem = 0;
  for (int32_t i = b.n - 1; i >= 0; i--) {
    uint64_t t = (rem << 32) | b.w[i];
    b.w[i] = uint32_t(t / k);
    rem = t % k;
  }
  while (b.n > 0 && b.w[b.n - 1] == 0) b.n--;
  return uint32_t(rem);
}

}  // namespace

digits8 decimal8_exact(float v) {
  parts p = split(v);
  // |v| = B * 10^-q with B an integer: B = m * 2^e (q = 0) or m * 5^-e (q = -e).
  big b{};
  b.w[0] = p.m;
  b.n = 1;
  int32_t q = 0;
  if (p.e >= 0) {
    for (int32_t i = 0; i < p.e; i++) mul_small(b, 2);
  } else {
    for (int32_t i = 0; i < -p.e; i++) mul_small(b, 5);
    q = -p.e;
  }
  // All decimal digits of B, least significant first.
  char dig[128];
  int32_t nd = 0;
  while (b.n > 0) dig[nd++] = char(div_small(b, 10));
  uint32_t d = 0;
  for (int32_t i = 0; i < 8; i++) {
    int32_t j = nd - 1 - i;
    d = d * 10 + uint32_t(j >= 0 ? dig[j] : 0);
  }
  return {d, nd - q};
}

}  // namespace fio
