/*
 * Feeds the table readers line by line and gives them text tests that skip only the blank
 * character, not tabs, and fold only ASCII letters, whatever the locale.
 */
#include "input/lines.h"

#include <cstdint>

bool lines::next() {
  fio::record r;
  fio::rs got = src.next(r);
  // At the end or on a failure no and text keep the last line read, so a fault can point to the
  // line after which reading stopped.
  failed = got == fio::rs::fail;
  if (got != fio::rs::ok) return false;
  no++;
  text = std::string_view(r.s, size_t(r.len));
  return true;
}

std::string_view trim(std::string_view s) {
  size_t a = s.find_first_not_of(' ');
  if (a == s.npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool blank(std::string_view s) { return s.find_first_not_of(' ') == s.npos; }

namespace {
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
}  // namespace

bool same_word(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool starts_word(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && same_word(s.substr(0, prefix.size()), prefix);
}

bool integer_text(std::string_view s, int64_t& v) {
  s = trim(s);
  bool neg = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s.remove_prefix(1);
  }
  // Ten digits are enough for any 32-bit number and cannot overflow n; the exact range is tested
  // at the end. Leading zeros count towards the ten.
  if (s.empty() || s.size() > 10) return false;
  int64_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  v = neg ? -n : n;
  return v >= INT32_MIN && v <= INT32_MAX;
}
