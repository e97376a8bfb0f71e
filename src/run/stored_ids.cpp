/*
 * Reads each pair's ring-width file in turn and keeps only its identifiers, untrimmed, so that
 * entry k belongs to pairs[k].
 */
#include "run/stored_ids.h"

#include "input/series.h"

std::vector<std::vector<std::string>> stored_ids(const std::vector<pair_files>& pairs) {
  std::vector<std::vector<std::string>> ids;
  for (const pair_files& f : pairs) {
    const series_file rw = read_series(f.rw, shown_name(f.rw), nullptr);
    std::vector<std::string> of_pair;
    for (const series& s : rw.all) of_pair.emplace_back(s.id.all());
    ids.push_back(std::move(of_pair));
  }
  return ids;
}
