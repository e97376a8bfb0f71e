// Input editing: one field of a record into an integer, a real, a text or a
// logical. Reals are read through a correctly rounding conversion of the
// field's digits, so every platform reads the same floats.
#include <cstdlib>
#include <cstring>

#include "format/edit.h"

namespace fio {

namespace {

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

}  // namespace

bool in_int(const edit& e, const char* s, int32_t n, int32_t& v) {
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

bool in_real(const edit& e, const char* s, int32_t n, float& v) {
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

// Every float from -2^31 up to the last one below 2^31 has a whole part that an
// integer holds; the next float down, -2147483904, and the next one up do not.
bool integer_part(float f, int32_t& v) {
  if (!(f >= -2147483648.0f && f < 2147483648.0f)) return false;
  v = int32_t(f);
  return true;
}

void in_text(int32_t w, const char* s, int32_t n, char* dst, int32_t len) {
  (void)w;  // n <= w; a field wider than the text keeps its rightmost part
  if (n > len) {
    std::memcpy(dst, s + (n - len), size_t(len));
    return;
  }
  const int32_t k = n > 0 ? n : 0;
  if (k > 0) std::memcpy(dst, s, size_t(k));
  if (len > k) std::memset(dst + k, ' ', size_t(len - k));
}

bool in_logical(const char* s, int32_t n) {
  int32_t i = 0;
  while (i < n && s[i] == ' ') i++;
  if (i < n && s[i] == '.') i++;
  return i < n && (s[i] == 'T' || s[i] == 't');
}

}  // namespace fio
