#include "input/offsets_match.h"

#include "input/lines.h"

namespace {

std::string key(std::string_view id) { return std::string(trim(id.substr(0, 8))); }

std::string base_name(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == path.npos ? path : path.substr(slash + 1);
}

bool for_file(const offsets_row& r, const std::string& file) {
  return r.file.empty() || r.file == file || r.file == base_name(file);
}

series_offsets values_of(const offsets_row& r) {
  series_offsets s;
  s.pith_rings = r.pith_rings;
  if (!s.pith_rings && r.po) s.pith_rings = *r.po - 1;
  s.distance_mm = r.d2pith_mm;
  s.diameter_cm = r.diameter_cm;
  s.bark_cm = r.bark_cm.value_or(0.0f);
  s.tree = r.tree;
  return s;
}

}  // namespace

std::vector<std::vector<series_offsets>> match_offsets(const offsets_table& t,
                                                       const std::vector<rw_file_series>& files,
                                                       std::optional<offset_method> forced) {
  std::vector<bool> used(t.rows.size(), false);
  std::vector<std::vector<series_offsets>> out;
  for (const rw_file_series& f : files) {
    std::vector<series_offsets>& got = out.emplace_back();
    for (const std::string& id : f.ids) {
      const std::string k = key(id);
      const std::string shown = k.empty() ? "(blank)" : k;
      const offsets_row* row = nullptr;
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
      if (!row)
        throw table_fault(t.name, 0, "", "no row for series " + shown + " of " + f.name);
      series_offsets s = values_of(*row);
      const std::optional<offset_method> m = forced ? forced : method_for(s);
      if (!m)
        throw table_fault(t.name, row->line, "",
                          "series " + shown + " has none of pith_rings, po, d2pith_mm and diameter_cm");
      if (std::string_view need = lacking(s, *m); !need.empty())
        throw table_fault(t.name, row->line, std::string(need),
                          "series " + shown + " has no value for the " + std::string(method_name(*m)) +
                              " method");
      // Bakker's method scales the core to the diameter: one of 0 leaves nothing.
      if (*m == offset_method::bakker && *s.diameter_cm == 0.0f)
        throw table_fault(t.name, row->line, "diameter_cm",
                          "series " + shown + ": the diameter is 0 cm, and Bakker's method scales the core to it");
      s.method = *m;
      got.push_back(std::move(s));
    }
  }
  for (size_t j = 0; j < t.rows.size(); j++)
    if (!used[j])
      throw table_fault(t.name, t.rows[j].line, t.rows[j].file.empty() ? "series" : "file",
                        "a row without a series: " + key(t.rows[j].series) +
                            (t.rows[j].file.empty() ? "" : " of " + t.rows[j].file) +
                            " is in no ring-width file of the run");
  return out;
}
