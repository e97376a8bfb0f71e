/*
 * Gives every series of the ring-width files its offsets and method, from the table's rows, the
 * file's own recorded rows, or both merged. For each series match_offsets finds the one table row
 * that fits, fills its gaps from the recorded row, converts the result to values and settles the
 * method. Rows are marked as they are taken, so that a final pass can refuse those no series
 * claimed. The first fault throws, and no partial result is returned.
 */
#include "input/offsets_match.h"

#include "input/lines.h"

namespace {

// The cut comes before the trim, so leading blanks count towards the 8 characters: two blanks and
// "AB01CDEF" give "AB01CD".
std::string key(std::string_view id) { return std::string(trim(id.substr(0, 8))); }

std::string base_name(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == path.npos ? path : path.substr(slash + 1);
}

// For the file "data/x.rwl" a row may say "data/x.rwl", "x.rwl" or nothing. A bare base name
// therefore also fits a file of that name in another directory.
bool for_file(const offsets_row& r, const std::string& file) {
  return r.file.empty() || r.file == file || r.file == base_name(file);
}

series_offsets values_of(const offsets_row& r) {
  series_offsets s;
  s.pith_rings = r.pith_rings;
  // po is the age of the first ring, one more than the rings missing before it: po 5 means 4
  // missing. A given pith_rings wins.
  if (!s.pith_rings && r.po) s.pith_rings = *r.po - 1;
  s.distance_mm = r.d2pith_mm;
  s.diameter_cm = r.diameter_cm;
  s.bark_cm = r.bark_cm.value_or(0.0f);
  s.tree = r.tree;
  return s;
}

// The row's values, and where it gives none the file's own; true when both
// give one.
bool fill_from(offsets_row& row, const offsets_row& own) {
  bool both = false;
  // mine_given is passed apart from mine because a value can count as given through its other
  // spelling.
  auto fill = [&](auto& mine, const auto& theirs, bool mine_given) {
    if (!theirs) return;
    if (mine_given) both = true;
    else mine = theirs;
  };
  // pith_rings and po are one value: the rings missing to the pith.
  const bool pith_given = row.pith_rings || row.po;
  // pith_given is settled before either fill; otherwise a file recording both spellings would fill
  // the first and then seem to clash on the second. A row with po 5 keeps it and gains no
  // pith_rings from the file, which counts as both giving one.
  fill(row.pith_rings, own.pith_rings, pith_given);
  fill(row.po, own.po, pith_given);
  fill(row.d2pith_mm, own.d2pith_mm, bool(row.d2pith_mm));
  fill(row.diameter_cm, own.diameter_cm, bool(row.diameter_cm));
  fill(row.bark_cm, own.bark_cm, bool(row.bark_cm));
  if (!own.tree.empty()) {
    if (!row.tree.empty()) both = true;
    else row.tree = own.tree;
  }
  return both;
}

}  // namespace

std::vector<std::vector<series_offsets>> match_offsets(const offsets_table& t,
                                                       const std::vector<rw_file_series>& files,
                                                       std::optional<offset_method> forced,
                                                       std::string* overridden) {
  std::vector<bool> used(t.rows.size(), false);
  std::vector<std::vector<series_offsets>> out;
  for (const rw_file_series& f : files) {
    std::vector<series_offsets>& got = out.emplace_back();
    for (size_t i = 0; i < f.ids.size(); i++) {
      const std::string k = key(f.ids[i]);
      const std::string shown = k.empty() ? "(blank)" : k;
      const offsets_row* row = nullptr;
      // The scan goes on after a match, since a second fitting row has to be found and refused.
      for (size_t j = 0; j < t.rows.size(); j++) {
        const offsets_row& r = t.rows[j];
        if (key(r.series) != k || !for_file(r, f.name)) continue;
        if (row)
          throw table_fault(t.name, r.line, "series",
                            "a second row for series " + shown + " of " + f.name + ", after line " +
                                std::to_string(row->line));
        row = &r;
        used[j] = true;
      }
      const offsets_row* own = i < f.recorded.size() ? &f.recorded[i] : nullptr;
      if (!row && !own)
        throw table_fault(t.name, 0, "", "no row for series " + shown + " of " + f.name);
      // A copy, because the same table row may serve further series and must not keep values
      // filled in for this one.
      offsets_row given = row ? *row : *own;
      // fill_from does the merging as well as the test, so it has to stand before the checks on
      // overridden; behind them, values would go unfilled when no string was passed.
      if (row && own && fill_from(given, *own) && overridden && overridden->empty())
        *overridden = shown + " of " + f.name;
      // Values that are the file's alone are the file's to answer for.
      const std::string& where = row ? t.name : f.name;
      const int32_t line = row ? row->line : 0;
      series_offsets s = values_of(given);
      const std::optional<offset_method> m = forced ? forced : method_for(s);
      if (!m)
        throw table_fault(where, line, "",
                          "series " + shown + " has none of pith_rings, po, d2pith_mm and diameter_cm");
      if (std::string_view need = lacking(s, *m); !need.empty())
        throw table_fault(where, line, std::string(need),
                          "series " + shown + " has no value for the " + std::string(method_name(*m)) +
                              " method");
      // Bakker's method scales the core to the diameter: one of 0 leaves nothing.
      if (*m == offset_method::bakker && *s.diameter_cm == 0.0f)
        throw table_fault(where, line, "diameter_cm",
                          "series " + shown + ": the diameter is 0 cm, and Bakker's method scales the core to it");
      // The method is stored only after its needs are checked.
      s.method = *m;
      s.file_alone = !row;
      got.push_back(std::move(s));
    }
  }
  // This waits until the last file is done, as a row unclaimed by one file may belong to a later
  // one.
  for (size_t j = 0; j < t.rows.size(); j++)
    if (!used[j])
      throw table_fault(t.name, t.rows[j].line, t.rows[j].file.empty() ? "series" : "file",
                        "a row without a series: " + key(t.rows[j].series) +
                            (t.rows[j].file.empty() ? "" : " of " + t.rows[j].file) +
                            " is in no ring-width file of the run");
  return out;
}
