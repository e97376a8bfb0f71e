/*
 * Reads a table of years by series in one pass into columns, then hands the columns out as series.
 * read_csv runs reader::header, which settles the separator and makes the columns, then
 * reader::rows, which checks that the years run on and gives the fields to cell. Values stay
 * decimals until the table has ended, because converted chooses one precision for a whole column.
 * A fault in the table therefore comes before any series reaches take.
 */
#include "input/rwcsv.h"

#include <charconv>

#include "input/lines.h"
#include "input/unit.h"

char csv_separator(std::string_view header) {
  bool quote = false;
  for (char c : header) {
    // A doubled quote flips the state twice and so leaves it as it was.
    if (c == '"') quote = !quote;
    if (c == ';' && !quote) return ';';
  }
  return ',';
}

bool csv_missing(std::string_view f) { return f.empty() || same_word(f, "NA") || same_word(f, "NaN"); }

namespace {

// A value as written: its digits as a whole number and the places after the
// decimal mark, or (with an exponent or many digits) only its nearest float.
struct decimal {
  int64_t n = 0;
  int32_t places = 0;
  // False when n and places cannot stand for the value, as with "1e-2"; "0.85" is plain, with n =
  // 85 and places = 2.
  bool plain = true;
  float exact = 0;
};

bool number(std::string_view f, char sep, decimal& d) {
  std::string t;  // the number with "." as its mark, for the nearest float
  size_t p = 0, digits = 0;
  bool neg = false;
  if (p < f.size() && (f[p] == '-' || f[p] == '+')) {
    neg = f[p] == '-';
    // from_chars takes no leading "+", so that sign is left out of t.
    if (neg) t += '-';
    p++;
  }
  bool mark = false;
  d = decimal{};
  for (; p < f.size(); p++) {
    char c = f[p];
    if (c >= '0' && c <= '9') {
      digits++;
      // At most 15 digits go into n: converted may multiply it by 1000, and the product stays
      // below 10^18, within int64_t.
      if (digits <= 15) d.n = d.n * 10 + (c - '0');
      if (mark) d.places++;
    } else if (!mark && (c == '.' || (c == ',' && sep == ';'))) {
      // A comma is a decimal mark only in a file separated by semicolons: "1,5" is read as 1.5
      // there and is no number in a comma file.
      mark = true;
      c = '.';
    } else {
      break;
    }
    t += c;
  }
  if (digits == 0) return false;
  if (p < f.size()) {
    if (f[p] != 'e' && f[p] != 'E') return false;
    t += f.substr(p);
    d.plain = false;
  }
  if (digits > 15) d.plain = false;
  if (neg) d.n = -d.n;
  auto r = std::from_chars(t.data(), t.data() + t.size(), d.exact);
  // The text must be used up to its end, so "1.5e" and "1e5x" fail here, as does a value outside
  // the range of a float.
  return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

// Header fields that end the line empty name no column.
void drop_trailing_empties(std::vector<std::string>& f) {
  while (!f.empty() && f.back().empty()) f.pop_back();
}

struct column {
  std::string id;
  int32_t first = 0, line = 0, count = 0;
  int32_t gap = 0;  // first year without a value after values began, or 0
  bool started = false;
  std::vector<decimal> cells;  // at most capacity
};

// The column's values in millimetres, all at the precision of its finest value
// as a decade file of that precision would hold them; decimals is that
// precision's, 0 where the values are taken as the nearest floats.
std::vector<float> converted(const column& c, int32_t& decimals) {
  int32_t places = 0;
  bool plain = true;
  for (const decimal& d : c.cells) {
    plain = plain && d.plain;
    if (d.places > places) places = d.places;
  }
  // One value with an exponent, more than 15 digits or more than 3 places turns the whole column
  // to nearest floats.
  decimals = !plain || places > 3 ? 0 : places <= 2 ? 2 : 3;
  std::vector<float> v;
  v.reserve(c.cells.size());
  for (const decimal& d : c.cells) {
    if (!plain || places > 3) {
      v.push_back(d.exact);
      continue;
    }
    int32_t to = places <= 2 ? 2 : 3;
    int64_t n = d.n;
    // With 1.2 and 0.853 in a column, to is 3: 12 becomes 1200 and 853 stays.
    for (int32_t i = d.places; i < to; i++) n *= 10;
    v.push_back(millimetres(n, power_of_ten(-to)));
  }
  return v;
}

struct reader {
  lines in;
  int32_t capacity;
  rw_fault& fault;
  char sep = ',';
  std::vector<column> cols;

  bool fail(const std::string& series, int32_t line, std::string what) {
    fault = {series, line, std::move(what)};
    return false;
  }
  bool failed_read() { return fail("", in.no, "the file cannot be read after this line"); }

  bool header() {
    std::vector<std::string> f;
    bool got;
    while ((got = in.next()) && blank(in.text)) {
    }
    if (!got) return in.failed ? failed_read() : fail("", in.no, "the file holds no header line");
    sep = csv_separator(in.text);
    if (!split_fields(in.text, sep, f)) return fail("", in.no, "a quote is left open");
    drop_trailing_empties(f);
    if (f.size() < 2) return fail("", in.no, "the header line names no series");
    for (size_t k = 1; k < f.size(); k++) {
      if (f[k].empty())
        return fail("", in.no, "field " + std::to_string(k + 1) + " of the header is empty");
      cols.push_back(column{f[k], 0, in.no, 0, 0, false, {}});
    }
    return true;
  }

  bool cell(column& c, std::string_view f, int32_t year) {
    if (csv_missing(f)) {
      // Only notes the year, since a column may end in blanks. With values for 1900 and 1901, none
      // for 1902 and one for 1903, the fault comes at 1903 and names 1902.
      if (c.started && c.gap == 0) c.gap = year;
      return true;
    }
    decimal d;
    if (!number(f, sep, d)) return fail(c.id, in.no, quoted(f) + " is not a number");
    if (c.gap != 0)
      return fail(c.id, in.no, "no value for " + std::to_string(c.gap) + " inside the series");
    if (!c.started) {
      c.started = true;
      c.first = year;
      c.line = in.no;
    }
    if (c.count < capacity) c.cells.push_back(d);
    // Counting stops at capacity + 1, which tells read_csv that the series is too long while cells
    // holds no more than capacity.
    if (c.count <= capacity) c.count++;
    return true;
  }

  bool rows() {
    std::vector<std::string> f;
    int64_t last = 0;
    bool any = false;
    while (in.next()) {
      if (blank(in.text)) continue;
      if (!split_fields(in.text, sep, f)) return fail("", in.no, "a quote is left open");
      bool empty = true;
      for (const auto& x : f) empty = empty && x.empty();
      if (empty) continue;  // a row of separators only, as spreadsheets leave
      size_t want = cols.size() + 1;
      if (f.size() < want)
        return fail("", in.no, std::to_string(f.size()) + " fields where the header names " +
                                   std::to_string(want));
      for (size_t k = want; k < f.size(); k++)
        if (!f[k].empty()) return fail("", in.no, "more fields than the header names");
      int64_t year;
      if (!integer_text(f[0], year)) return fail("", in.no, quoted(f[0]) + " is not a year");
      // A column keeps just a first year and a count, so a skipped or repeated year would shift
      // the values after it: 1950 followed by 1952 is refused.
      if (any && year != last + 1)
        return fail("", in.no, "year " + std::to_string(year) + " follows year " +
                                   std::to_string(last) + "; each year needs its row");
      if (!any) {
        // A column that gets no value at all keeps this year, with a count of 0; cell replaces it
        // at the first value.
        for (column& c : cols) c.first = int32_t(year);
      }
      any = true;
      last = year;
      for (size_t k = 0; k < cols.size(); k++)
        if (!cell(cols[k], f[k + 1], int32_t(year))) return false;
    }
    if (in.failed) return failed_read();
    if (!any) return fail("", in.no, "the table holds no rows of years");
    return true;
  }
};

}  // namespace

bool split_fields(std::string_view line, char sep, std::vector<std::string>& out) {
  out.clear();
  std::string cur;
  bool quote = false, quoted_field = false;
  auto push = [&] {
    out.push_back(quoted_field ? cur : std::string(trim(cur)));
    cur.clear();
    quoted_field = false;
  };
  for (size_t i = 0; i < line.size(); i++) {
    char c = line[i];
    if (quote) {
      if (c != '"') {
        cur += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        cur += '"';
        i++;
      } else {
        quote = false;
      }
    } else if (c == sep) {
      push();
    } else if (c == '"' && blank(cur)) {
      // A quote opens a quoted field only when nothing but blanks stands before it; later in an
      // unquoted field it is an ordinary character.
      cur.clear();
      quote = quoted_field = true;
    } else if (!(quoted_field && c == ' ')) {
      cur += c;
    }
  }
  if (quote) return false;
  push();
  return true;
}

bool csv_claims(std::string_view first, std::string_view second) {
  char sep = csv_separator(first);
  std::vector<std::string> a, b;
  if (!split_fields(first, sep, a) || !split_fields(second, sep, b)) return false;
  drop_trailing_empties(a);
  int64_t year;
  if (a.size() < 2 || b.size() < 2 || !integer_text(b[0], year)) return false;
  for (size_t k = 1; k < b.size(); k++) {
    decimal d;
    // One number is enough, so NA in the other fields does no harm; a row with no number at all
    // claims nothing.
    if (number(b[k], sep, d)) return true;
  }
  return false;
}

bool read_csv(fio::source& src, int32_t capacity, const rw_take& take, rw_fault& fault) {
  reader r{lines(src), capacity, fault, ',', {}};
  if (!r.header() || !r.rows()) return false;
  for (const column& c : r.cols) {
    rw_series s = begun(c.id, c.first, c.count, c.line);
    if (c.count > capacity) {
      // A series past the capacity goes out with count = capacity + 1 and no values, and ends the
      // reading without a fault.
      take(s);
      return true;
    }
    s.values = converted(c, s.decimals);
    if (!take(s)) return true;
  }
  return true;
}
