/*
 * Turns the standard's text into values: terms are trimmed and matched, with an empty optional or
 * not_a_term when nothing fits. Numbers take two steps: written_number keeps both the digits as an
 * integer and the nearest double, then in_millimetres picks one form for the whole series. The
 * integers serve when every value falls on a hundredth or a thousandth, otherwise the doubles do.
 */
#include "input/tridas_terms.h"

#include <charconv>
#include <string>

#include "input/lines.h"

namespace {

struct unit_term {
  const char* name;
  unit u;
};

// The standard's terms first, then the forms people write by hand.
const unit_term unit_terms[] = {
    {"micrometres", {1, 1000}},      {"1/100th millimetres", {1, 100}},
    {"1/50th millimetres", {1, 50}}, {"1/20th millimetres", {1, 20}},
    {"1/10th millimetres", {1, 10}}, {"millimetres", {1, 1}},
    {"centimetres", {10, 1}},        {"metres", {1000, 1}},
    {"micrometers", {1, 1000}},      {"millimeters", {1, 1}},
    {"centimeters", {10, 1}},        {"meters", {1000, 1}},
    {"um", {1, 1000}},               {"1/1000 mm", {1, 1000}},
    {"0.001 mm", {1, 1000}},         {"1/100 mm", {1, 100}},
    {"0.01 mm", {1, 100}},           {"1/10 mm", {1, 10}},
    {"0.1 mm", {1, 10}},             {"mm", {1, 1}},
    {"cm", {10, 1}},                 {"m", {1000, 1}},
};

int64_t ten_to(int32_t p) {
  int64_t t = 1;
  while (p-- > 0) t *= 10;
  return t;
}

// The value as a whole number of 10^-p millimetres, when it is one.
bool whole_at(const written_value& v, unit u, int32_t p, int64_t& n) {
  // Integers keep the test exact: 1.25 in tenths is 125 with 2 places, so p = 2 gives 12500 /
  // 1000, not whole, and p = 3 gives 125000 / 1000 = 125. Callers pass plain values only: 12
  // digits times 1000 for metres times 10^3 stays below 10^18 and fits int64_t.
  const int64_t num = v.digits * u.num * ten_to(p), den = u.den * ten_to(v.places);
  if (num % den != 0) return false;
  n = num / den;
  return true;
}

}  // namespace

std::optional<unit> tridas_unit(std::string_view term) {
  std::string_view t = trim(term);
  // The micro sign is two bytes in UTF-8, matched exactly; only the rest goes through same_word.
  if (t.substr(0, 2) == "\xC2\xB5" && same_word(t.substr(2), "m")) return unit{1, 1000};  // µm
  for (const unit_term& k : unit_terms)
    if (same_word(t, k.name)) return k.u;
  return std::nullopt;
}

std::optional<int32_t> placed_year(int64_t year, std::string_view suffix) {
  std::string_view s = trim(suffix);
  // The bound comes before the casts, so every result below fits int32_t.
  if (year < 0 || year > 1000000) return std::nullopt;
  if (same_word(s, "AD") && year >= 1) return int32_t(year);
  if (same_word(s, "BC") && year >= 1) return int32_t(1 - year);
  // Unlike AD and BC, 0 is accepted here and gives 1950.
  if (same_word(s, "BP")) return int32_t(1950 - year);
  return std::nullopt;
}

presence pith_presence(std::string_view term) {
  std::string_view t = trim(term);
  if (same_word(t, "complete") || same_word(t, "incomplete")) return presence::present;
  if (same_word(t, "absent")) return presence::absent;
  if (same_word(t, "unknown") || same_word(t, "not applicable")) return presence::unknown;
  return presence::not_a_term;
}

presence bark_presence(std::string_view term) {
  std::string_view t = trim(term);
  if (same_word(t, "present")) return presence::present;
  if (same_word(t, "absent")) return presence::absent;
  if (same_word(t, "unknown")) return presence::unknown;
  return presence::not_a_term;
}

bool written_number(std::string_view text, written_value& v) {
  std::string_view t = trim(text);
  // from_chars does not accept a leading plus.
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  v = written_value{};
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v.exact);
  // The whole text must be consumed, so a number with trailing text such as 1.2x is refused.
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  // from_chars also takes "inf" and "nan", which no measurement is.
  size_t digits = 0;
  bool point = false;
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      if (++digits <= 12) v.digits = v.digits * 10 + (c - '0');
      if (point) v.places++;
    } else if (c == '.') {
      point = true;
    } else if (c == 'e' || c == 'E') {
      v.plain = false;
      // Digits of the exponent must not be counted as digits of the value.
      break;
    } else if (c != '-') {
      return false;
    }
  }
  if (digits == 0) return false;
  if (digits > 12 || v.places > 6) v.plain = false;
  if (t[0] == '-') v.digits = -v.digits;
  return true;
}

std::vector<float> in_millimetres(const std::vector<written_value>& values, unit u) {
  // The finest decimal place every value of the series reaches, as a decade
  // file of that precision would hold it; 0 when there is none.
  int32_t places = 0;
  // Micrometres start at thousandths, so 1200 of them convert as 1200 thousandths even though they
  // are 120 whole hundredths.
  for (int32_t p = u.den == 1000 ? 3 : 2; p <= 3 && places == 0; p++) {
    bool all = true;
    int64_t n;
    for (const written_value& v : values) all = all && v.plain && whole_at(v, u, p, n);
    if (all) places = p;
  }
  std::vector<float> mm;
  mm.reserve(values.size());
  for (const written_value& v : values) {
    int64_t n = 0;
    if (places != 0 && whole_at(v, u, places, n))
      mm.push_back(millimetres(n, power_of_ten(-places)));
    else
      mm.push_back(float(v.exact * double(u.num) / double(u.den)));
  }
  return mm;
}
