#include "run/notes.h"

#include "compute/outer.h"
#include "input/offset_line.h"

namespace {

std::string series_named(int32_t i, const id8& id) {
  std::string s = "series " + std::to_string(i);
  if (!id.trim().empty()) s += ", " + std::string(id.trim());
  return s;
}

struct noter {
  std::vector<note>& out;
  void operator()(const char* kind, const std::string& file, int32_t i, const id8& id,
                  const std::string& what) {
    out.push_back({file, kind, file + ", " + series_named(i, id) + ": " + what});
  }
};

// Where a series' offsets come from, for its warnings: the ring-width file
// for the values it records alone (no row of the offsets table gives any),
// else the offset file or the table.
const std::string& offsets_of_series(const pair_files& f, size_t k) {
  return k < f.table_offsets.size() && f.table_offsets[k].file_alone ? f.rw : f.offsets;
}

}  // namespace

void rw_notes(const series_file& rw, const pair_files& f, std::vector<note>& out) {
  noter note{out};
  const int32_t n = rw.count();
  for (int32_t i = 1; i <= n; i++) {
    const series& s = rw.all[size_t(i - 1)];
    const id8& id = s.id;
    for (int32_t j = 1; j < i; j++) {
      if (rw.all[size_t(j - 1)].id.all() != id.all()) continue;
      note("identifier of an earlier series", f.rw, i, id, "has the identifier of series " + std::to_string(j));
      break;
    }
    // The block keeps its count: from the failure on, its values are not its own.
    if (s.end == series_end::block_bad_value)
      note("block value that does not fit", f.rw, i, id,
           "a value of its block does not fit the block's format; the rest are not read");
    if (s.end == series_end::block_cut_off)
      note("block cut off", f.rw, i, id, "the file ends inside its block's values; the rest are not read");
    const titles_inside& t = s.titles;
    if (t.count == 1)
      note("lines inside a series read as titles", f.rw, i, id,
           "line " + std::to_string(t.first_line) + " is no decade line: read as a title; the values after it are dated 10 "
                            "years early");
    if (t.count > 1)
      note("lines inside a series read as titles", f.rw, i, id,
           "line " + std::to_string(t.first_line) + " and " +
                            std::to_string(t.count - 1) +
                            " later lines are no decade lines: read as titles; the values after "
                            "them are dated 10 to " + std::to_string(10 * t.count) + " years early");
    if (s.rings() == 0) note("series with no rings", f.rw, i, id, "a series with no rings");
    int32_t negative = 0, year = 0;
    for (int32_t j = 0; j < s.rings(); j++)
      if (s.widths[size_t(j)] < 0.0f && negative++ == 0) year = s.first + j;
    if (negative == 1) note("negative ring widths", f.rw, i, id, "negative ring width in " + std::to_string(year));
    if (negative > 1)
      note("negative ring widths", f.rw, i, id, std::to_string(negative) + " negative ring widths, the first in " +
                            std::to_string(year));
  }
  if (rw.dropped)
    note("series dropped", f.rw, n + 1, rw.dropped_id, "dropped: the file ends before the series' terminator");
}

void offset_notes(const series_file& rw, const std::vector<offset>& offsets, const pair_files& f,
                  std::vector<note>& out) {
  noter note{out};
  // The values read, also when they are too few or too many.
  const size_t n = offsets.size() < rw.all.size() ? offsets.size() : rw.all.size();
  for (size_t k = 0; k < n; k++) {
    const int32_t i = int32_t(k + 1);
    const series& s = rw.all[k];
    const offset& o = offsets[k];
    const id8& id = s.id;
    if (o.blank) note("offset field blank", f.offsets, i, id, "offset field blank, read as 0");
    if (!o.mark.trim().empty() && id_key(o.mark.all()) != id_key(id.all()))
      note("offset line naming another series", f.offsets, i, id, "its offset line names " + std::string(o.mark.trim()));
    // Only a radius taken at the bark and carried inwards can pass below 0;
    // a distance to the pith or Bakker's proportions cannot.
    if (o.method != offset_method::diameter) continue;
    // A diameter below 0 or not a number stops the run with its own line.
    if (!(o.diameter >= 0.0f)) continue;
    float total = 0.0f;  // mm
    for (float w : s.widths) total = total + w;
    // In mm, as the radius in cm times 10: for a plain diameter the same test
    // as D * 10 < 2 * total, both sides doubled exactly.
    if (outer_radius(s, o) * 10.0f < total)
      note("radius turning negative", offsets_of_series(f, k), i, id,
           o.under_bark ? "diameter under bark smaller than twice the total ring width: the "
                          "radius turns negative"
                        : "diameter smaller than twice the total ring width: the radius "
                          "turns negative");
  }
}

void result_notes(const pair_data& p, const pair_files& f, std::vector<note>& out) {
  noter note{out};
  for (size_t k = 0; k < p.rw.all.size(); k++) {
    const int32_t i = int32_t(k + 1);
    const series& s = p.rw.all[k];
    const offset& o = p.offsets[k];
    const series_offsets* given = k < f.table_offsets.size() ? &f.table_offsets[k] : nullptr;
    // Where the missing rings are taken as wide as the first measured ones,
    // there are only so many of those.
    const bool estimated = o.method == offset_method::pith ||
                           (given && given->method == offset_method::bakker && !given->distance_mm);
    const int32_t missing = given ? given->pith_rings.value_or(0) : o.pith;
    const int32_t rings = s.rings();
    if (estimated && rings > 0 && missing > rings)
      note("more rings missing to the pith than measured", offsets_of_series(f, k), i, s.id,
           std::to_string(missing) + " rings missing to the pith, more than its " +
               std::to_string(rings) + " measured rings: the part inside them is taken as wide as those " +
               std::to_string(rings));
    const std::vector<float>& bai = p.result.series[k].bai;
    int32_t negative = 0, year = 0;
    for (size_t j = 1; j < bai.size(); j++)
      if (bai[j] < 0.0f && negative++ == 0) year = s.first + int32_t(j);
    if (negative > 0)
      note("increments turning negative", f.rw, i, s.id,
           "the increment is negative in " +
               (negative == 1 ? std::to_string(year)
                              : std::to_string(negative) + " years, the first " + std::to_string(year)));
  }
}
