// Output editing: an integer, a real, a text or a logical into one field.
// Digits of reals come from the exact expansion cut at 8 significant digits
// (decimal8), never from the C library's rounding, so the results files carry
// the same digits on every platform. The common F fields take the quicker
// path of edit_fast.cpp, which gives the same characters; so do the common
// I fields.
#include <cstring>

#include "format/decimal.h"
#include "format/edit.h"
#include "format/edit_fast.h"

namespace fio {

namespace {

constexpr uint32_t p10[10] = {1,      10,      100,      1000,      10000,
                              100000, 1000000, 10000000, 100000000, 1000000000};

void blanks(char* out, int32_t n) {
  if (n > 0) std::memset(out, ' ', size_t(n));
}
void stars(char* out, int32_t w) {
  if (w > 0) std::memset(out, '*', size_t(w));
}

// A rounded magnitude: 0.s1 s2 ... s(nq) 000... * 10^x, with q holding the
// nq significant digits (q == 0 for zero).
struct rounded {
  uint32_t q;
  int32_t nq;
  int32_t x;
};

// ceil(2^51 / 10^k) for k = 1 .. 7 (entry 0 unused).
struct recip_table {
  uint64_t v[8];
  constexpr recip_table() : v() {
    for (int k = 1; k < 8; k++) v[k] = ((uint64_t(1) << 51) + p10[k] - 1) / p10[k];
  }
  constexpr uint64_t operator[](int k) const { return v[k]; }
};
constexpr recip_table recip;

// Round the cut expansion to n significant digits, halves away from zero.
// More than 7 digits are not carried by a 32-bit real: the 8th and further
// positions come out as zeros.
rounded round_sig(digits8 d, int32_t n) {
  if (n > 7) n = 7;
  if (n < 0) return {0, 0, 0};
  if (n == 0) {
    // The rounding position lies just above the first digit.
    if (d.digits >= 50000000u) return {1, 1, d.exp10 + 1};
    return {0, 0, 0};
  }
  // floor(digits / 10^(8-n)) as a multiplication by a rounded-up
  // reciprocal: exact for every digits < 2^27 with 51 bits of shift.
  const uint32_t div = p10[8 - n];
  uint32_t q = uint32_t((__extension__(unsigned __int128)(d.digits) * recip[8 - n]) >> 51);
  if (d.digits - q * div >= div / 2) q++;
  if (q == p10[n]) return {1, 1, d.exp10 + 1};
  return {q, n, d.exp10};
}

// The significant digits of r, digit i (1-based) by at(i), zeros past the end.
struct sig {
  char c[8] = {'0', '0', '0', '0', '0', '0', '0', '0'};
  int32_t n = 0;
  char at(int32_t i) const { return i >= 1 && i <= n ? c[i - 1] : '0'; }
};

sig digits_of(const rounded& r) {
  sig s;
  s.n = r.nq;
  uint32_t q = r.q;
  for (int32_t i = s.n - 1; i >= 0; i--) {
    s.c[i] = char('0' + q % 10);
    q /= 10;
  }
  return s;
}

char sign_of(bool neg, bool sp) { return neg ? '-' : sp ? '+' : 0; }

// Fixed-point form of r with dec decimals, right-aligned in w columns.
// Returns false (nothing written) when it does not fit.
bool put_fixed(char* out, int32_t w, char sg, const rounded& r, int32_t dec) {
  int32_t intd = r.q != 0 && r.x > 0 ? r.x : 0;
  int32_t len = (sg ? 1 : 0) + intd + 1 + dec;
  if (len > w) return false;
  bool zero = intd == 0 && len < w;
  if (zero) len++;
  blanks(out, w - len);
  char* p = out + (w - len);
  if (sg) *p++ = sg;
  if (zero) *p++ = '0';
  // intd digits, the point, dec digits: the printed digits are the
  // significant digits from the first (or from x + 1 when x <= 0) to x + dec,
  // zeros outside 1 .. nq. All zeros first, then the nq digits in place.
  std::memset(p, '0', size_t(intd) + 1 + size_t(dec));
  p[intd] = '.';
  if (r.q != 0) {
    const int32_t start = r.x > 0 ? 1 : r.x + 1;
    uint32_t q = r.q;
    for (int32_t i = r.nq; i >= 1; i--, q /= 10) {
      int64_t at = int64_t(i) - start;  // 0-based among the printed digits
      if (at >= int64_t(intd) + dec) continue;
      p[at < intd ? at : at + 1] = char('0' + q % 10);
    }
  }
  return true;
}

// Exponent form: Ew.d, Ew.dEe, Dw.d with scale factor k.
void put_exp(char* out, const edit& e, char sg, bool zero, digits8 dd, char letter) {
  int32_t w = e.w, d = e.d < 0 ? 0 : e.d, k = e.scale;
  // k digits before the point for 0 < k <= d + 1; |k| zeros after it for -d < k <= 0.
  if (k <= -d || k > d + 1) return stars(out, w);
  int32_t n = k > 0 ? d + 1 : d + k;
  rounded r = zero ? rounded{0, 0, 0} : round_sig(dd, n);
  int32_t x = r.q == 0 ? 0 : r.x - k;
  int32_t ax = x < 0 ? -x : x;
  // The exponent: letter, sign and 2 digits; 3 digits drop the letter; with
  // Ee, letter, sign and e digits.
  int32_t ed;
  bool has_letter = true;
  if (e.e < 0) {
    if (ax <= 99) {
      ed = 2;
    } else if (ax <= 999) {
      ed = 3;
      has_letter = false;
    } else {
      return stars(out, w);
    }
  } else {
    ed = e.e;
    if (ed < 10 && ax >= int32_t(p10[ed])) return stars(out, w);
  }
  int32_t before = k > 0 ? k : 0;
  int32_t after = k > 0 ? d - k + 1 : d;
  int32_t len = (sg ? 1 : 0) + before + 1 + after + (has_letter ? 1 : 0) + 1 + ed;
  if (len > w) return stars(out, w);
  bool lead = before == 0 && len < w;
  if (lead) len++;
  blanks(out, w - len);
  char* p = out + (w - len);
  if (sg) *p++ = sg;
  if (lead) *p++ = '0';
  sig s = digits_of(r);
  int32_t i = 1;
  for (int32_t j = 0; j < before; j++) *p++ = s.at(i++);
  *p++ = '.';
  if (k <= 0) {
    for (int32_t j = 0; j < -k; j++) *p++ = '0';
    for (int32_t j = 0; j < d + k; j++) *p++ = s.at(i++);
  } else {
    for (int32_t j = 0; j < after; j++) *p++ = s.at(i++);
  }
  if (has_letter) *p++ = letter;
  *p++ = x < 0 ? '-' : '+';
  for (int32_t j = ed - 1; j >= 0; j--) {
    p[j] = char('0' + ax % 10);
    ax /= 10;
  }
}

// Infinity and not-a-number in a numeric field.
void put_special(char* out, int32_t w, float v, bool sp) {
  const char* t;
  if (v != v) {
    t = "NaN";
  } else {
    bool neg = v < 0;
    t = neg ? "-Infinity" : sp ? "+Infinity" : "Infinity";
    if (int32_t(std::strlen(t)) > w) t = neg ? "-Inf" : sp ? "+Inf" : "Inf";
  }
  int32_t len = int32_t(std::strlen(t));
  if (len > w) return stars(out, w);
  blanks(out, w - len);
  std::memcpy(out + (w - len), t, size_t(len));
}

bool finite(float v) { return v == v && v - v == 0; }

}  // namespace

void out_int(const edit& e, int32_t v, char* out) {
  int32_t w = e.w;
  if (w <= 0 || fast_int(e, v, out)) return;
  // Iw.m asks for m digits; G for an integer item is I with the width alone.
  int32_t m = e.kind == 'I' && e.d >= 0 ? e.d : 1;
  uint32_t a = v < 0 ? 0u - uint32_t(v) : uint32_t(v);
  char t[10];
  int32_t nd = 0;
  for (uint32_t x = a; x; x /= 10) t[nd++] = char('0' + x % 10);
  if (m == 0 && a == 0) return blanks(out, w);
  int32_t digits = nd > m ? nd : m;
  char sg = sign_of(v < 0, e.sp);
  int32_t len = digits + (sg ? 1 : 0);
  if (len > w) return stars(out, w);
  blanks(out, w - len);
  char* p = out + (w - len);
  if (sg) *p++ = sg;
  for (int32_t i = digits - 1; i >= 0; i--) *p++ = i < nd ? t[i] : '0';
}

void out_real(const edit& e, float v, char* out) {
  int32_t w = e.w;
  if (w <= 0) return;
  if (!finite(v)) return put_special(out, w, v, e.sp);
  if (fast_fixed(e, v, out)) return;
  // Every form needs more than d (and e) columns: this also keeps the column
  // arithmetic below far from overflow.
  if (e.d > w || e.e > w) return stars(out, w);
  char sg = sign_of(v < 0, e.sp);
  bool zero = v == 0;
  digits8 dd = zero ? digits8{0, 0} : decimal8(v);
  int32_t d = e.d < 0 ? 0 : e.d;
  switch (e.kind) {
    case 'F': {
      // kP multiplies the value by 10^k: a shift of the decimal exponent.
      // Beyond w + 64 either way the field is all asterisks or all zeros anyway.
      int64_t k = e.scale, lim = int64_t(w) + 64;
      dd.exp10 += int32_t(k > lim ? lim : k < -lim ? -lim : k);
      rounded r = zero ? rounded{0, 0, 0} : round_sig(dd, dd.exp10 + d);
      if (!put_fixed(out, w, sg, r, d)) stars(out, w);
      return;
    }
    case 'E':
      return put_exp(out, e, sg, zero, dd, 'E');
    case 'D':
      return put_exp(out, e, sg, zero, dd, 'D');
    case 'G': {
      if (!zero && d > 0) {
        rounded r = round_sig(dd, d);
        if (r.q != 0 && r.x >= 0 && r.x <= d) {
          // Fixed form, the scale factor not applied, blanks where the
          // exponent would stand.
          int32_t tail = e.e < 0 ? 4 : e.e + 2;
          int32_t dec = d - r.x;
          rounded f = round_sig(dd, dd.exp10 + dec);
          if (w - tail < 0 || !put_fixed(out, w - tail, sg, f, dec)) return stars(out, w);
          blanks(out + (w - tail), tail);
          return;
        }
      }
      return put_exp(out, e, sg, zero, dd, 'E');
    }
    default:
      return stars(out, w);
  }
}

void out_reals(const edit& e, const float* v, int32_t n, char* out) {
  if (e.w <= 0 || fast_fixed_run(e, v, n, out)) return;
  for (int32_t i = 0; i < n; i++, out += e.w) out_real(e, v[i], out);
}

void out_text(int32_t w, const char* s, int32_t len, char* out) {
  if (w > len) {
    blanks(out, w - len);
    std::memcpy(out + (w - len), s, size_t(len));
  } else if (w > 0) {
    std::memcpy(out, s, size_t(w));
  }
}

void out_logical(int32_t w, bool v, char* out) {
  if (w <= 0) return;
  blanks(out, w - 1);
  out[w - 1] = v ? 'T' : 'F';
}

int32_t out_free_real(float v, char* out) {
  char* p = out;
  if (!finite(v)) {
    const char* t = v != v ? "NaN" : v < 0 ? "-Infinity" : "Infinity";
    int32_t n = int32_t(std::strlen(t));
    std::memcpy(out, t, size_t(n));
    return n;
  }
  if (v < 0) *p++ = '-';
  if (v == 0) {
    std::memcpy(p, "0.000000", 8);
    return int32_t(p - out) + 8;
  }
  digits8 dd = decimal8(v);
  rounded r6 = round_sig(dd, 6);
  if (r6.x >= 0 && r6.x <= 6) {
    // Six significant digits in fixed form: 6 - k decimals for k integer digits.
    int32_t dec = 6 - r6.x;
    rounded r = round_sig(dd, dd.exp10 + dec);
    int32_t intd = r.x > 0 ? r.x : 0;
    int32_t len = (intd ? intd : 1) + 1 + dec;
    put_fixed(p, len, 0, r, dec);
    return int32_t(p - out) + len;
  }
  // One digit, six decimals and a two-digit exponent.
  rounded r = round_sig(dd, 7);
  sig s = digits_of(r);
  *p++ = s.at(1);
  *p++ = '.';
  for (int32_t i = 2; i <= 7; i++) *p++ = s.at(i);
  int32_t x = r.x - 1;
  *p++ = 'E';
  *p++ = x < 0 ? '-' : '+';
  if (x < 0) x = -x;
  *p++ = char('0' + x / 10);
  *p++ = char('0' + x % 10);
  return int32_t(p - out);
}

}  // namespace fio
