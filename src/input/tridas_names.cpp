/*
 * Builds identifiers by walking nested runs of equal numbers: elements over the whole list,
 * samples within an element, radii within a sample. A level's title is used when its range holds
 * more than one run. Only neighbours are compared, so paths must arrive grouped, as file order
 * gives them.
 */
#include "input/tridas_names.h"

#include <cstddef>

namespace {

// The end of the run of paths from i on that share the level's number.
size_t run_end(const std::vector<titled_path>& p, size_t i, size_t end, int32_t titled_path::*level) {
  // For i < end the path at i matches itself, so the result lies past i and loops stepping by it
  // advance.
  size_t j = i;
  while (j < end && p[j].*level == p[i].*level) j++;
  return j;
}

// How many runs of the level lie within [from, to).
size_t runs(const std::vector<titled_path>& p, size_t from, size_t to, int32_t titled_path::*level) {
  size_t n = 0;
  for (size_t i = from; i < to; i = run_end(p, i, to, level)) n++;
  return n;
}

}  // namespace

std::vector<std::string> composite_titles(const std::vector<titled_path>& p) {
  std::vector<std::string> id(p.size());
  const bool trees = runs(p, 0, p.size(), &titled_path::element) > 1;
  for (size_t t = 0; t < p.size();) {
    const size_t t_end = run_end(p, t, p.size(), &titled_path::element);
    const bool cores = runs(p, t, t_end, &titled_path::sample) > 1;
    for (size_t c = t; c < t_end;) {
      const size_t c_end = run_end(p, c, t_end, &titled_path::sample);
      const bool radii = runs(p, c, c_end, &titled_path::radius) > 1;
      for (size_t r = c; r < c_end;) {
        const size_t r_end = run_end(p, r, c_end, &titled_path::radius);
        // Two series alone under one radius share all other titles, so theirs must be added; a
        // lone series would otherwise get an empty identifier.
        const bool series = r_end - r > 1 || !(trees || cores || radii);
        for (size_t m = r; m < r_end; m++) {
          if (trees) id[m] += p[m].element_title;
          if (cores) id[m] += p[m].sample_title;
          if (radii) id[m] += p[m].radius_title;
          if (series) id[m] += p[m].series_title;
        }
        r = r_end;
      }
      c = c_end;
    }
    t = t_end;
  }
  return id;
}
