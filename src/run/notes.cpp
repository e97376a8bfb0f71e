#include "run/notes.h"

#include "compute/outer.h"
#include "input/offset_line.h"

namespace {

std::string series(int32_t i, const id8& id) {
  std::string s = "series " + std::to_string(i);
  if (!id.trim().empty()) s += ", " + std::string(id.trim());
  return s;
}

struct noter {
  std::vector<note>& out;
  void operator()(const char* kind, const std::string& file, int32_t i, const id8& id,
                  const std::string& what) {
    out.push_back({file, kind, file + ", " + series(i, id) + ": " + what});
  }
};

}  // namespace

void rw_notes(const pair_tables& p, const pair_files& f, std::vector<note>& out) {
  noter note{out};
  const int32_t n = p.series_count;
  for (int32_t i = 1; i <= n; i++) {
    const id8& id = p.series_id(i);
    for (int32_t j = 1; j < i; j++) {
      if (p.series_id(j).all() != id.all()) continue;
      note("identifier of an earlier series", f.rw, i, id, "has the identifier of series " + std::to_string(j));
      break;
    }
    // The block keeps its count: from the failure on, its values are not its own.
    if (p.series_ends(i) == series_end::block_bad_value)
      note("block value that does not fit", f.rw, i, id, "a value of its block does not fit the block's format; the rest are not read");
    if (p.series_ends(i) == series_end::block_cut_off)
      note("block cut off", f.rw, i, id, "the file ends inside its block's values; the rest are not read");
    int32_t negative = 0, year = 0;
    for (int32_t y = p.series_first_year(i); y <= p.series_last_year(i); y++)
      if (p.rw_table(i, y) < 0.0f && negative++ == 0) year = y;
    if (negative == 1) note("negative ring widths", f.rw, i, id, "negative ring width in " + std::to_string(year));
    if (negative > 1)
      note("negative ring widths", f.rw, i, id, std::to_string(negative) + " negative ring widths, the first in " +
                            std::to_string(year));
  }
  if (p.dropped)
    note("series dropped", f.rw, n + 1, p.dropped_id, "dropped: the file ends before the series' terminator");
}

void offset_notes(const run_tables& r, const pair_tables& p, const pair_files& f,
                  std::vector<note>& out) {
  noter note{out};
  // The values read, also when they are too few or too many.
  int32_t n = p.series_count < p.offset_count ? p.series_count : p.offset_count;
  if (n > max_series) n = max_series;
  for (int32_t i = 1; i <= n; i++) {
    const id8& id = p.series_id(i);
    if (p.offset_blank(i)) note("offset field blank", f.offsets, i, id, "offset field blank, read as 0");
    const id8& mark = p.offset_mark(i);
    if (!mark.trim().empty() && id_key(mark.all()) != id_key(id.all()))
      note("offset line naming another series", f.offsets, i, id, "its offset line names " + std::string(mark.trim()));
    // Only a radius taken at the bark and carried inwards can pass below 0;
    // a distance to the pith or Bakker's proportions cannot.
    if (kind_of(r, p, i) != diameter_kind) continue;
    float total = 0.0f;  // mm
    for (int32_t y = p.series_first_year(i); y <= p.series_last_year(i); y++)
      total = total + p.rw_table(i, y);
    // In mm, as the radius in cm times 10: for a plain diameter the same test
    // as D * 10 < 2 * total, both sides doubled exactly.
    if (outer_radius(r, p, i) * 10.0f < total)
      note("radius turning negative", f.offsets, i, id,
           r.offset_bark || (p.series_kind(i) != 0 && p.bark(i) > 0.0f) ? "diameter under bark smaller than twice the total ring width: the "
                           "radius turns negative"
                         : "diameter smaller than twice the total ring width: the radius "
                           "turns negative");
  }
}
