// Field editing. Output digits of reals come from the exact expansion cut at
// 8 significant digits (decimal8), never from the C library's rounding, so the
// results files carry the same digits on every platform.
#include "fmt/edit.h"

#include <cstdlib>
#include <cstring>

#include "fmt/decimal.h"

namespace fmt {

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

// Characters of a numeric input field with its blanks applied: under BN every
// blank is dropped; under BZ leading blanks are dropped and later ones are zeros.
struct field {
  const char* s;
  int32_t n;
  int32_t i;
  bool bz;
  bool seen;
  int get() {
    while (i < n) {
      char c = s[i++];
      if (c != ' ') {
        seen = true;
        return (unsigned char)c;
      }
      if (bz && seen) return '0';
    }
    return -1;
  }
};

bool is_digit(int c) { return c >= '0' && c <= '9'; }
int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// "INF", "INFINITY" or "NAN" after the sign, blanks ignored.
bool read_special(const char* s, int32_t n, float& v) {
  char t[9];
  int32_t m = 0;
  bool neg = false, first = true;
  for (int32_t i = 0; i < n; i++) {
    int c = upper((unsigned char)s[i]);
    if (c == ' ') continue;
    if (first && (c == '+' || c == '-')) {
      neg = c == '-';
      first = false;
      continue;
    }
    first = false;
    if (m == 8) return false;
    t[m++] = char(c);
  }
  t[m] = 0;
  if (!std::strcmp(t, "INF") || !std::strcmp(t, "INFINITY")) {
    v = neg ? -__builtin_inff() : __builtin_inff();
    return true;
  }
  if (!std::strcmp(t, "NAN")) {
    v = __builtin_nanf("");
    return true;
  }
  return false;
}

// The first non-blank character after an optional sign, or -1.
int lead_char(const char* s, int32_t n) {
  bool sign = false;
  for (int32_t i = 0; i < n; i++) {
    char c = s[i];
    if (c == ' ') continue;
    if (!sign && (c == '+' || c == '-')) {
      sign = true;
      continue;
    }
    return upper((unsigned char)c);
  }
  return -1;
}

bool read_int(const edit& e, const char* s, int32_t n, int32_t& v) {
  field f{s, n, 0, e.bz, false};
  int c = f.get();
  if (c < 0) {
    v = 0;
    return true;
  }
  bool neg = false;
  if (c == '+' || c == '-') {
    neg = c == '-';
    c = f.get();
    if (c < 0) return false;
  }
  int64_t limit = neg ? 2147483648LL : 2147483647LL;
  int64_t a = 0;
  for (; c >= 0; c = f.get()) {
    if (!is_digit(c)) return false;
    a = a * 10 + (c - '0');
    if (a > limit) return false;
  }
  v = int32_t(neg ? -a : a);
  return true;
}

bool read_real(const edit& e, const char* s, int32_t n, float& v) {
  int lc = lead_char(s, n);
  if (lc == 'I' || lc == 'N') return read_special(s, n, v);
  field f{s, n, 0, e.bz, false};
  // Significant digits kept: more than any halfway point between two floats
  // needs, with a sticky 1 standing for whatever non-zero digits were dropped.
  constexpr int32_t keep = 124;
  char buf[keep + 24];
  int32_t nd = 0;
  bool sticky = false;
  int64_t x10 = 0;  // decimal exponent of the kept digits as an integer
  bool neg = false, point = false, has_exp = false, zeros = false;
  int c = f.get();
  if (c == '+' || c == '-') {
    neg = c == '-';
    c = f.get();
  }
  for (; c >= 0; c = f.get()) {
    if (is_digit(c)) {
      if (nd == 0 && c == '0') {
        zeros = true;
        if (point) x10--;
      } else if (nd < keep) {
        buf[nd++] = char(c);
        if (point) x10--;
      } else {
        if (c != '0') sticky = true;
        if (!point) x10++;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  int64_t ex = 0;
  if (c >= 0) {
    // An exponent belongs to a number: some digit must come before it.
    if (nd == 0 && !zeros) return false;
    int u = upper(c);
    bool need = false;
    if (u == 'E' || u == 'D' || u == 'Q') {
      c = f.get();
    } else if (c != '+' && c != '-') {
      return false;
    }
    has_exp = true;
    bool eneg = false;
    if (c == '+' || c == '-') {
      eneg = c == '-';
      c = f.get();
      need = true;
    }
    bool any = false;
    for (; c >= 0; c = f.get()) {
      if (!is_digit(c)) return false;
      any = true;
      if (ex < 100000) ex = ex * 10 + (c - '0');
    }
    if (need && !any) return false;
    if (eneg) ex = -ex;
  }
  if (!point && e.d > 0) x10 -= e.d;
  if (!has_exp) x10 -= e.scale;
  x10 += ex;
  if (nd == 0) {
    v = neg ? -0.0f : 0.0f;
    return true;
  }
  if (sticky) {
    buf[nd++] = '1';
    x10--;
  }
  // Far outside the range of a float: no need to hand strtof huge exponents.
  int64_t mag = nd + x10;
  if (mag > 60) {
    v = neg ? -__builtin_inff() : __builtin_inff();
    return true;
  }
  if (mag < -60) {
    v = neg ? -0.0f : 0.0f;
    return true;
  }
  char* p = buf + nd;
  *p++ = 'e';
  int32_t xe = int32_t(x10);
  if (xe < 0) {
    *p++ = '-';
    xe = -xe;
  }
  char t[8];
  int32_t m = 0;
  do {
    t[m++] = char('0' + xe % 10);
    xe /= 10;
  } while (xe);
  while (m) *p++ = t[--m];
  *p = 0;
  // glibc's strtof rounds correctly; the text holds digits and an exponent only.
  float r = std::strtof(buf, nullptr);
  v = neg ? -r : r;
  return true;
}

bool is_real_kind(char k) { return k == 'F' || k == 'E' || k == 'D'; }

}  // namespace

bool in_int(const edit& e, const char* s, int32_t n, int32_t& v) {
  if (is_real_kind(e.kind)) {
    // A real descriptor for an integer item: read a real, keep its integer part.
    float f;
    if (!read_real(e, s, n, f)) return false;
    if (!(f > -2147483904.0f && f < 2147483648.0f)) return false;
    v = int32_t(f);
    return true;
  }
  return read_int(e, s, n, v);
}

bool in_real(const edit& e, const char* s, int32_t n, float& v) {
  if (e.kind == 'I') {
    int32_t i;
    if (!read_int(e, s, n, i)) return false;
    v = float(i);
    return true;
  }
  return read_real(e, s, n, v);
}

void in_text(int32_t w, const char* s, int32_t n, char* dst, int32_t len) {
  (void)w;  // n <= w; a field wider than the text keeps its rightmost part
  if (n > len) {
    std::memcpy(dst, s + (n - len), size_t(len));
    return;
  }
  if (n > 0) std::memcpy(dst, s, size_t(n));
  blanks(dst + (n > 0 ? n : 0), len - (n > 0 ? n : 0));
}

bool in_logical(const char* s, int32_t n) {
  int32_t i = 0;
  while (i < n && s[i] == ' ') i++;
  if (i < n && s[i] == '.') i++;
  return i < n && (s[i] == 'T' || s[i] == 't');
}

void out_int(const edit& e, int32_t v, char* out) {
  if (is_real_kind(e.kind)) return out_real(e, float(v), out);
  int32_t w = e.w;
  if (w <= 0) return;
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

// Fw.d without a scale factor, d <= 7, |v| < 10^7: the digits as one
// integer N = |v| * 10^d rounded the way round_sig rounds (to the
// d-th decimal, or to 7 significant digits when that is coarser), from the
// bits of v. Rounding the exact value once is rounding its 8-digit cut,
// since the halfway points have nothing beyond the 8th digit.
// The last n digits of x, written backwards from p two at a time.
char* put_digits(char* p, uint32_t x, int32_t n) {
  static constexpr char pairs[] =
      "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
      "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
  for (; n >= 2; n -= 2, x /= 100) {
    const char* two = pairs + 2 * (x % 100);
    *--p = two[1];
    *--p = two[0];
  }
  if (n == 1) *--p = char('0' + x % 10);
  return p;
}

bool fast_fixed(const edit& e, float v, char* out) {
  const int32_t w = e.w, d = e.d < 0 ? 0 : e.d;
  if (e.kind != 'F' || e.scale != 0 || d > 7 || w > 40 || !(v > -1e7f && v < 1e7f)) return false;
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  b &= 0x7fffffffu;  // |v|, minus zero included
  float a;
  std::memcpy(&a, &b, sizeof a);
  const uint32_t be = b >> 23;
  const uint64_t m = be == 0 ? (b & 0x7fffffu) : ((b & 0x7fffffu) | 0x800000u);
  const int32_t k = be == 0 ? 149 : 150 - int32_t(be);  // a = m / 2^k, k >= 0 here
  // Integer digits t of a: its decimal exponent when a >= 1; below 1, d <= 7
  // decimals never reach the 7-digit cap.
  int32_t t = 0;
  while (t < 7 && a >= float(p10[t])) t++;
  // Round m * 10^s / 2^k half up, s = the decimal places kept.
  const int32_t s = t + d <= 7 ? d : 7 - t;
  const uint64_t x = m * p10[s];  // < 2^24 * 10^7 < 2^48
  uint64_t n = k == 0 ? x : k > 60 ? 0 : (x + (uint64_t(1) << (k - 1))) >> k;
  for (int32_t i = s; i < d; i++) n *= 10;
  // The common decimal counts divide by a constant, which costs a multiply.
  uint64_t q;
  switch (d) {
    case 6:
      q = n / 1000000u;
      break;
    case 3:
      q = n / 1000u;
      break;
    default:
      q = n / p10[d];
  }
  const uint32_t ip = uint32_t(q), fp = uint32_t(n - q * p10[d]);
  int32_t intd = 0;
  while (intd < 10 && ip >= p10[intd]) intd++;
  const char sg = sign_of(v < 0, e.sp);
  int32_t len = (sg ? 1 : 0) + intd + 1 + d;
  if (len > w) {
    stars(out, w);
    return true;
  }
  const bool zero = intd == 0 && len < w;
  if (zero) len++;
  char* p = out + w;
  p = put_digits(p, fp, d);
  *--p = '.';
  p = put_digits(p, ip, intd);
  if (zero) *--p = '0';
  if (sg) *--p = sg;
  blanks(out, w - len);
  return true;
}

void out_real(const edit& e, float v, char* out) {
  int32_t w = e.w;
  if (w <= 0) return;
  if (e.kind == 'I') {
    // An integer descriptor for a real item: its integer part.
    if (!(v > -2147483904.0f && v < 2147483648.0f)) return stars(out, w);
    return out_int(e, int32_t(v), out);
  }
  if (!finite(v)) return put_special(out, w, v, e.sp);
  if (e.d <= w && e.e <= w && fast_fixed(e, v, out)) return;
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

}  // namespace fmt
