/*
 * Reads series one after another: each header line is taken apart into count, first year,
 * identifier and layout, and that layout then decides how the lines after it are cut into values.
 * read_compact drives the loop and reader::values consumes exactly as many lines as the count
 * calls for, so the next line that is not blank has to be a header again. The first fault ends the
 * reading.
 */
#include "input/compact.h"

#include <string>

#include "input/lines.h"
#include "input/unit.h"

namespace {

std::string_view rtrim(std::string_view s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

// Digits at p, as a number of at most 4 digits.
bool small(std::string_view s, size_t& p, int32_t& v) {
  size_t a = p;
  v = 0;
  while (p < s.size() && s[p] >= '0' && s[p] <= '9' && p - a < 4) v = v * 10 + (s[p++] - '0');
  // A fifth digit stops the loop but fails here, so v stays within 0-9999 and the arithmetic done
  // with it cannot overflow.
  return p > a && (p == s.size() || s[p] < '0' || s[p] > '9');
}

struct layout {
  int32_t per_line = 0, width = 0;
  unit u;
};

// "<exponent>(<n>F<w>.<d>)~": n fields of w columns, whole numbers in units of 10^(exponent-d) mm.
bool layout_of(std::string_view s, layout& l) {
  size_t p = 0;
  bool neg = p < s.size() && s[p] == '-';
  if (p < s.size() && (s[p] == '-' || s[p] == '+')) p++;
  int32_t e, d;
  if (!small(s, p, e) || p >= s.size() || s[p++] != '(') return false;
  if (!small(s, p, l.per_line) || p >= s.size() || (s[p] != 'F' && s[p] != 'f')) return false;
  p++;
  if (!small(s, p, l.width) || p >= s.size() || s[p++] != '.') return false;
  if (!small(s, p, d) || s.substr(p) != ")~") return false;
  // -2(26F3.0)~ gives -2 - 0 = -2, and 0(10F6.2)~ gives 0 - 2 = -2 as well: the decimals of the
  // format shift the unit just as the exponent does.
  int32_t power = (neg ? -e : e) - d;
  if (l.per_line < 1 || l.width < 1 || power < -9 || power > 9) return false;
  l.u = power_of_ten(power);
  return true;
}

// "<number>=<letter>" at p, blanks before it skipped.
bool field(std::string_view s, size_t& p, int64_t& v, char& letter) {
  while (p < s.size() && s[p] == ' ') p++;
  size_t eq = s.find('=', p);
  if (eq == s.npos || eq + 1 >= s.size() || !integer_text(s.substr(p, eq - p), v)) return false;
  // Clearing bit 0x20 makes a small ASCII letter a capital, so n and i are taken like N and I.
  letter = char(s[eq + 1] & ~0x20);
  p = eq + 2;
  return true;
}

struct header {
  int64_t count = 0, first = 0;
  std::string id;
  layout l;
};

// The header line: count and first year in either order, the identifier, the layout.
bool header_of(std::string_view line, header& h) {
  std::string_view s = rtrim(line);
  // The layout is whatever follows the last blank, so it can hold no blank itself, while the
  // identifier left in the middle may.
  size_t cut = s.find_last_of(' ');
  if (cut == s.npos || !layout_of(s.substr(cut + 1), h.l)) return false;
  s = s.substr(0, cut);
  size_t p = 0;
  int64_t a, b;
  char x, y;
  if (!field(s, p, a, x) || !field(s, p, b, y)) return false;
  if (x == 'N' && y == 'I') {
    h.count = a;
    h.first = b;
  } else if (x == 'I' && y == 'N') {
    h.count = b;
    h.first = a;
  } else {
    return false;
  }
  h.id = trim(s.substr(p));
  return h.count >= 0;
}

struct reader {
  lines in;
  int32_t capacity;
  rw_fault& fault;

  bool fail(const std::string& series, int32_t line, std::string what) {
    fault = {series, line, std::move(what)};
    return false;
  }

  // The values after a header line, each line full but the last.
  bool values(const header& h, rw_series& s) {
    int64_t got = 0;
    while (got < h.count) {
      if (!in.next()) {
        if (in.failed) return fail(h.id, in.no, "the file cannot be read after this line");
        return fail(h.id, in.no, "the file ends after " + std::to_string(got) + " of " +
                                     std::to_string(h.count) + " values");
      }
      // A count of 93 at 26 a line takes three full lines and a last one of 15; a count of 0 takes
      // no line at all.
      int64_t on_line = h.count - got < h.l.per_line ? h.count - got : h.l.per_line;
      std::string_view t = in.text;
      for (int64_t j = 0; j < on_line; j++) {
        size_t at = size_t(j * h.l.width);
        // A line cut short yields an empty field, which the blank test below reports by its
        // columns. The size is compared first because substr throws when asked to start past the
        // end.
        std::string_view f = at < t.size() ? t.substr(at, size_t(h.l.width)) : "";
        int64_t v;
        if (blank(f))
          return fail(h.id, in.no, "no value in columns " + std::to_string(at + 1) + "-" +
                                       std::to_string(at + size_t(h.l.width)));
        if (!integer_text(f, v)) return fail(h.id, in.no, quoted(trim(f)) + " is not a whole number");
        s.values.push_back(millimetres(v, h.l.u));
        got++;
      }
      size_t used = size_t(on_line * h.l.width);
      if (used < t.size() && !blank(t.substr(used)))
        return fail(h.id, in.no, "more on the line than its layout holds");
    }
    return true;
  }
};

}  // namespace

bool compact_claims(std::string_view first) {
  std::string_view s = rtrim(first);
  return s.size() >= 2 && s.substr(s.size() - 2) == ")~" && s.find('=') != s.npos;
}

bool read_compact(fio::source& src, int32_t capacity, const rw_take& take, rw_fault& fault) {
  reader r{lines(src), capacity, fault};
  for (;;) {
    // The end of the file is a good ending only here, between series; inside values it is a fault.
    if (!r.in.next()) return !r.in.failed || r.fail("", r.in.no, "the file cannot be read after this line");
    if (blank(r.in.text)) continue;
    header h;
    if (!header_of(r.in.text, h))
      return r.fail("", r.in.no,
                    compact_claims(r.in.text)
                        ? "the series header is not understood"
                        : "a series header such as \"93=N 1898=I ID -2(26F3.0)~\" was expected");
    rw_series s = begun(h.id, int32_t(h.first), 0, r.in.no);
    s.decimals = decimals_of(h.l.u);
    // Tested before any value is read, so that values never stores more than capacity of them. The
    // series goes out without its values and the reading ends without a fault.
    if (h.count > capacity) {
      s.count = capacity + 1;
      take(s);
      return true;
    }
    s.count = int32_t(h.count);
    if (!r.values(h, s)) return false;
    if (!take(s)) return true;
  }
}
