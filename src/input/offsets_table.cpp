/*
 * Parses a CSV table of offsets into rows of optional values. The first line that is not blank is
 * the header: it fixes the separator and tells the parser which field holds which column, and
 * later lines are read through that mapping. The parser also carries the current line number, so a
 * fault thrown from any depth can name its place. Checks that need only one row are made here,
 * while fitting rows to series is left to the caller.
 */
#include "input/offsets_table.h"

#include <charconv>
#include <cmath>

#include "input/lines.h"
#include "input/rwcsv.h"
#include "input/rwseries.h"

table_fault::table_fault(std::string file_name, int32_t line_no, std::string column_name,
                         const std::string& what)
    : std::runtime_error(what), file(std::move(file_name)), line(line_no), column(std::move(column_name)) {}

std::string fault_line(const table_fault& f) {
  std::string s = " File " + f.file;
  if (f.line > 0) s += ", line " + std::to_string(f.line);
  if (!f.column.empty()) s += ", column " + f.column;
  return s + ": " + f.what();
}

namespace {

// The enumerators index both names and parser::at, so a new column needs its place in the enum and
// in names alike, before c_count.
enum col : int32_t { c_series, c_file, c_tree, c_pith_rings, c_po, c_d2pith, c_diameter, c_bark, c_count };
const char* const names[c_count] = {"series", "file", "tree", "pith_rings", "po", "d2pith_mm", "diameter_cm", "bark_cm"};

struct parser {
  std::string_view table;
  char sep = ',';
  int32_t at[c_count] = {};  // field index of each column, -1 when absent
  int32_t line = 0;

  [[noreturn]] void fail(int32_t c, const std::string& what) const {
    throw table_fault(std::string(table), line, c < 0 ? "" : names[c], what);
  }

  void header(const std::vector<std::string>& fields) {
    for (int32_t& a : at) a = -1;
    for (size_t k = 0; k < fields.size(); k++)
      for (int32_t c = 0; c < c_count; c++) {
        // A heading that matches no name is passed over, so a table may carry columns of its own.
        if (!same_word(fields[k], names[c])) continue;
        if (at[c] >= 0)
          fail(c, "given twice, as fields " + std::to_string(at[c] + 1) + " and " + std::to_string(k + 1));
        at[c] = int32_t(k);
      }
    if (at[c_series] < 0) fail(-1, "the header names no column series");
  }

  // An absent column and a row that ends early both read as an empty cell, hence as no value.
  std::string_view cell(const std::vector<std::string>& fields, int32_t c) const {
    if (at[c] < 0 || size_t(at[c]) >= fields.size()) return {};
    return fields[size_t(at[c])];
  }

  std::optional<int32_t> count(const std::vector<std::string>& fields, int32_t c) const {
    std::string_view f = cell(fields, c);
    if (csv_missing(f)) return std::nullopt;
    int64_t v;
    if (!integer_text(f, v)) fail(c, quoted(f) + " is not a whole number");
    if (v < 0) fail(c, quoted(f) + " is negative");
    // An age of 0 would turn into -1 missing rings when 1 is subtracted.
    if (c == c_po && v < 1) fail(c, quoted(f) + " is no cambial age: the first ring's is at least 1");
    return int32_t(v);
  }

  std::optional<float> real(const std::vector<std::string>& fields, int32_t c) const {
    std::string_view f = cell(fields, c);
    if (csv_missing(f)) return std::nullopt;
    std::string t(f);
    // With semicolons between fields a comma is the decimal sign, so "2,5" becomes "2.5". In a
    // comma-separated table a quoted "2,5" is refused, as the number stops at the comma.
    if (sep == ';')
      for (char& ch : t)
        if (ch == ',') ch = '.';
    // from_chars takes no leading plus, so it is stepped over; the check for a following minus
    // then keeps "+-3" from being read as -3.
    size_t from = !t.empty() && t[0] == '+' ? 1 : 0;
    float v = 0.0f;
    auto r = std::from_chars(t.data() + from, t.data() + t.size(), v);
    // Reading must reach the end of the cell, which refuses "12cm", and the finite test is needed
    // because from_chars accepts "inf" and "nan".
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v) ||
        (from == 1 && t.size() > 1 && t[1] == '-'))
      fail(c, quoted(f) + " is not a number");
    if (v < 0.0f) fail(c, quoted(f) + " is negative");
    return v;
  }

  bool row(const std::vector<std::string>& fields, offsets_row& r) const {
    bool any = false;
    for (const std::string& f : fields) any = any || !f.empty();
    if (!any) return false;  // a row of separators only, as spreadsheets leave
    r.line = line;
    r.series = std::string(cell(fields, c_series));
    r.file = std::string(cell(fields, c_file));
    r.tree = std::string(cell(fields, c_tree));
    if (csv_missing(r.tree)) r.tree.clear();
    r.pith_rings = count(fields, c_pith_rings);
    r.po = count(fields, c_po);
    r.d2pith_mm = real(fields, c_d2pith);
    r.diameter_cm = real(fields, c_diameter);
    r.bark_cm = real(fields, c_bark);
    if (r.series.empty()) fail(c_series, "a row without a series");
    // The two columns state one fact and must agree: po 5 goes only with pith_rings 4.
    if (r.pith_rings && r.po && *r.po - 1 != *r.pith_rings)
      fail(c_po, "po " + std::to_string(*r.po) + " says " + std::to_string(*r.po - 1) +
                     " rings missing, pith_rings " + std::to_string(*r.pith_rings));
    return true;
  }
};

}  // namespace

offsets_table read_offsets_table(std::string_view name, fio::source& src) {
  offsets_table t;
  t.name = std::string(name);
  parser p{name};
  lines in(src);
  std::vector<std::string> fields;
  bool headed = false;
  while (in.next()) {
    // Set before anything on the line can fail, since fail reports this number.
    p.line = in.no;
    if (blank(in.text)) continue;
    // The separator comes from the header alone, so a data line cannot change how numbers are
    // read.
    if (!headed) p.sep = csv_separator(in.text);
    if (!split_fields(in.text, p.sep, fields)) p.fail(-1, "a quote is left open");
    if (!headed) {
      p.header(fields);
      headed = true;
      continue;
    }
    offsets_row r;
    if (p.row(fields, r)) t.rows.push_back(std::move(r));
  }
  p.line = in.no;
  // A read failure also ends the loop, so it is told apart from the end of the file here, before a
  // missing header is blamed.
  if (in.failed) p.fail(-1, "the file cannot be read after this line");
  if (!headed) p.fail(-1, "the file holds no header line");
  t.has_file = p.at[c_file] >= 0;
  t.has_tree = p.at[c_tree] >= 0;
  return t;
}
