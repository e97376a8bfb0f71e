/*
 * Turns HEADER: and DATA: blocks into series. read_heidelberg finds a HEADER: line and calls
 * reader::series, which gathers the keys, works out first year, count and unit, then takes value
 * lines until the next HEADER: or the end. That next line has been read by then, so have marks it
 * as waiting in in.text and the outer loop starts from it instead of reading on. The first fault
 * ends everything: the reader's methods fill fault and return false, and their callers pass that
 * up.
 */
#include "input/heidelberg.h"

#include <string>

#include "input/lines.h"
#include "input/unit.h"

namespace {

std::string_view uncommented(std::string_view s) { return s.substr(0, s.find(';')); }

// A positive fraction written a/b or as a decimal such as 0.01.
bool fraction(std::string_view t, int64_t& num, int64_t& den) {
  size_t slash = t.find('/');
  if (slash != t.npos)
    return integer_text(t.substr(0, slash), num) && integer_text(t.substr(slash + 1), den) && num > 0 && den > 0;
  size_t dot = t.find('.');
  std::string_view ip = t.substr(0, dot), fp = dot == t.npos ? "" : t.substr(dot + 1);
  if (ip.size() + fp.size() == 0 || ip.size() + fp.size() > 9) return false;
  num = 0;
  den = 1;
  // 0.01 is read as the digits 001 over 10^2, so num is 1 and den 100. A sign is no digit and
  // fails.
  for (char c : std::string(ip) + std::string(fp)) {
    if (c < '0' || c > '9') return false;
    num = num * 10 + (c - '0');
  }
  for (size_t i = 0; i < fp.size(); i++) den *= 10;
  return num > 0;
}

// The Key=value lines that place and scale a series.
struct header {
  int32_t line = 0;
  std::string keycode, begin, end, length, unit;
  // The flags tell an absent key from one given with an empty value: Length= with nothing after it
  // is a fault, not a missing length.
  bool has_keycode = false, has_begin = false, has_end = false, has_length = false,
       has_unit = false;
};

struct reader {
  lines in;
  int32_t capacity;
  rw_fault& fault;
  bool have = false;  // in.text holds a line not yet dealt with

  bool fail(const std::string& series, int32_t line, std::string what) {
    fault = {series, line, std::move(what)};
    return false;
  }
  bool failed_read(const std::string& series) {
    return fail(series, in.no, "the file cannot be read after this line");
  }

  // One Key=value line of a header; other keys are not needed.
  bool keep(header& h, std::string_view t) {
    size_t eq = t.find('=');
    if (eq == t.npos) return true;
    std::string_view key = trim(t.substr(0, eq)), value = trim(t.substr(eq + 1));
    struct { const char* name; std::string* text; bool* has; } keys[] = {
        {"KeyCode", &h.keycode, &h.has_keycode}, {"DateBegin", &h.begin, &h.has_begin},
        {"DateEnd", &h.end, &h.has_end},         {"Length", &h.length, &h.has_length},
        {"Unit", &h.unit, &h.has_unit}};
    for (auto& k : keys) {
      if (!same_word(key, k.name)) continue;
      // A repeated key is refused rather than overwritten; the fault can name the series only if
      // KeyCode= came earlier.
      if (*k.has) return fail(h.keycode, in.no, std::string(k.name) + "= given twice");
      *k.text = value;
      *k.has = true;
    }
    return true;
  }

  bool number(const header& h, const std::string& text, const char* key, const char* what,
              int64_t& v) {
    if (integer_text(text, v)) return true;
    return fail(h.keycode, h.line, std::string(key) + "=" + text + " is not " + what);
  }

  bool unit_of(const header& h, unit& u) {
    if (!h.has_unit) return true;  // hundredths of a millimetre
    std::string_view t = trim(h.unit);
    // "1/100 mm" loses its mm and gives 1 and 100; a bare "mm" leaves nothing to parse and stays
    // at 1/1.
    if (t.size() >= 2 && same_word(t.substr(t.size() - 2), "mm")) t = trim(t.substr(0, t.size() - 2));
    int64_t num = 1, den = 1;
    if (!t.empty() && !fraction(t, num, den))
      return fail(h.keycode, h.line, "Unit=" + h.unit + " is not a unit this reader knows");
    u = make_unit(num, den);
    return true;
  }

  // First year and count from the dates and the length.
  bool span(const header& h, int64_t& first, int64_t& count) {
    int64_t b = 0, e = 0, n = 0;
    if (h.has_begin && !number(h, h.begin, "DateBegin", "a year", b)) return false;
    if (h.has_end && !number(h, h.end, "DateEnd", "a year", e)) return false;
    if (h.has_length && !number(h, h.length, "Length", "a count", n)) return false;
    if (n < 0) return fail(h.keycode, h.line, "Length=" + h.length + " is not a count");
    if (!h.has_begin && !h.has_end)
      return fail(h.keycode, h.line, "the header gives neither DateBegin= nor DateEnd=");
    if (!h.has_length && !(h.has_begin && h.has_end))
      return fail(h.keycode, h.line, "the header gives no Length= and not both dates");
    // An end one year before the begin is let through as a series without rings: 1900 to 1899
    // counts 1899 - 1900 + 1 = 0.
    if (h.has_begin && h.has_end && e < b - 1)
      return fail(h.keycode, h.line, "DateEnd=" + h.end + " comes before DateBegin=" + h.begin);
    if (h.has_begin && h.has_end && h.has_length && e - b + 1 != n)
      return fail(h.keycode, h.line, "Length=" + h.length + " disagrees with DateBegin=" +
                                         h.begin + " and DateEnd=" + h.end);
    // With only DateEnd=1990 and Length=93 the first year is 1990 - 93 + 1 = 1898. The tests above
    // leave no case in which a date or length used here is absent.
    first = h.has_begin ? b : e - n + 1;
    count = h.has_length ? n : e - b + 1;
    return true;
  }

  // The lines after "HEADER:" up to its "DATA:" line; kind is what follows "DATA:".
  bool read_header(header& h, std::string& kind) {
    for (;;) {
      if (!in.next()) {
        if (in.failed) return failed_read(h.keycode);
        return fail(h.keycode, h.line, "a HEADER: block without its DATA: block");
      }
      std::string_view t = trim(uncommented(in.text));
      if (same_word(t, "HEADER:"))
        return fail(h.keycode, h.line, "a HEADER: block without its DATA: block");
      if (starts_word(t, "DATA:")) {
        kind = trim(t.substr(5));
        return true;
      }
      if (!keep(h, t)) return false;
    }
  }

  // The values of one line: ten fields of 6 columns, or one value.
  bool values_of(const header& h, bool tree, unit u, int64_t count, rw_series& s, int64_t& got) {
    std::string_view t = uncommented(in.text);
    // Rounded up, so that a last field cut short by the end of the line still counts: 58 columns
    // make (58 + 5) / 6 = 10 fields.
    size_t fields = tree ? (t.size() + 5) / 6 : 1;
    bool gap = false;
    for (size_t k = 0; k < fields; k++) {
      std::string_view f = tree ? t.substr(6 * k, 6) : trim(t);
      if (tree && k == 10) {
        if (!blank(t.substr(60))) return fail(h.keycode, in.no, "more than ten values on the line");
        break;
      }
      if (blank(f)) {
        // Blank fields may only close a line. A number in columns 7-12 after blanks in 1-6 is
        // refused, since values are stored one after the other and skipping the gap would move the
        // later ones to earlier years.
        gap = true;
        continue;
      }
      int64_t v;
      if (gap) return fail(h.keycode, in.no, "a value is missing before columns " +
                                                 std::to_string(6 * k + 1) + "-" + std::to_string(6 * k + 6));
      if (!integer_text(f, v)) return fail(h.keycode, in.no, quoted(trim(f)) + " is not a whole number");
      // Zeros beyond the count pass as filling: with 93 values in lines of ten, the tenth line may
      // carry three of them and seven zeros. got counts those too and may end above count.
      if (got < count) {
        if (got < capacity) s.values.push_back(millimetres(v, u));
      } else if (v != 0) {
        return fail(h.keycode, in.no,
                    "more values than the header declares (" + std::to_string(count) + ")");
      }
      got++;
    }
    return true;
  }

  bool series(const rw_take& take, bool& go_on) {
    header h;
    h.line = in.no;
    std::string kind;
    if (!read_header(h, kind)) return false;
    bool tree = same_word(kind, "Tree");
    if (!tree && !same_word(kind, "Single"))
      return fail(h.keycode, in.no,
                  "DATA:" + kind + " blocks are not read; only DATA:Tree and DATA:Single are");
    if (!h.has_keycode || h.keycode.empty())
      return fail(h.keycode, h.line, "the header gives no KeyCode=");
    int64_t first, count;
    unit u;
    if (!span(h, first, count) || !unit_of(h, u)) return false;
    // The years given fit 32 bits, but one worked out from DateEnd= and Length= may not, so this
    // test has to come before the cast.
    if (first < INT32_MIN || first > INT32_MAX)
      return fail(h.keycode, h.line, "the first year lies beyond any calendar");
    rw_series s = begun(h.keycode, int32_t(first), 0, h.line);
    s.decimals = decimals_of(u);
    // This too precedes its cast: two dates far apart can give a count beyond 32 bits.
    if (count > capacity) {
      s.count = capacity + 1;
      go_on = false;
      take(s);
      return true;
    }
    s.count = int32_t(count);
    int64_t got = 0;
    // The last line that belongs to this series, so that a shortage of values is reported there
    // and not at the next HEADER: line.
    int32_t last = in.no;
    have = false;
    while (in.next()) {
      std::string_view t = trim(uncommented(in.text));
      if (same_word(t, "HEADER:")) {
        have = true;
        break;
      }
      if (starts_word(t, "DATA:")) return fail(h.keycode, in.no, "a DATA: line without its HEADER: block");
      last = in.no;
      if (!t.empty() && !values_of(h, tree, u, count, s, got)) return false;
    }
    if (!have && in.failed) return failed_read(h.keycode);
    if (got < count)
      return fail(h.keycode, last,
                  std::to_string(got) + " values where the header declares " + std::to_string(count));
    go_on = take(s);
    return true;
  }
};

}  // namespace

bool heidelberg_claims(std::string_view first) { return same_word(trim(first), "HEADER:"); }

bool read_heidelberg(fio::source& src, int32_t capacity, const rw_take& take, rw_fault& fault) {
  reader r{lines(src), capacity, fault};
  r.have = r.in.next();
  bool go_on = true;
  while (go_on) {
    while (r.have && blank(uncommented(r.in.text))) r.have = r.in.next();
    // Also reached once series has read to the end of the file, as have is then false; only a
    // failed read makes it a fault.
    if (!r.have) return !r.in.failed || r.failed_read("");
    if (!heidelberg_claims(uncommented(r.in.text)))
      return r.fail("", r.in.no, "a HEADER: line was expected");
    if (!r.series(take, go_on)) return false;
  }
  return true;
}
