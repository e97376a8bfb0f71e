/*
 * Pairs a file's series with its recorded entries by the trimmed first 8 characters of their
 * identifiers and makes each match an offsets row.
 */
#include "input/recorded_rows.h"

#include <string_view>

#include "input/lines.h"

namespace {

std::string_view key(std::string_view id) { return trim(id.substr(0, 8)); }

offsets_row row_of(const recorded_offsets& r, const std::string& id) {
  offsets_row row;
  row.series = id;
  row.tree = r.tree;
  // A present pith outranks a ring count given beside it; otherwise the count, if there is one, is
  // taken.
  if (r.pith.value_or(false))
    row.pith_rings = 0;
  else
    row.pith_rings = r.rings_to_pith;
  row.diameter_cm = r.diameter_cm;
  return row;
}

}  // namespace

std::vector<offsets_row> recorded_rows(const std::vector<recorded_offsets>& recorded,
                                       const std::vector<std::string>& ids) {
  // Marks the entries used: with two entries and two series named A, the second search passes over
  // the first entry.
  std::vector<bool> taken(recorded.size(), false);
  std::vector<offsets_row> out;
  out.reserve(ids.size());
  for (const std::string& id : ids) {
    size_t j = 0;
    while (j < recorded.size() && (taken[j] || key(recorded[j].series) != key(id))) j++;
    if (j == recorded.size()) {
      out.emplace_back().series = id;
      continue;
    }
    taken[j] = true;
    out.push_back(row_of(recorded[j], id));
  }
  return out;
}
