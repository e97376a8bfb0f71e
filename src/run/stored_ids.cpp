#include "run/stored_ids.h"

#include <memory>

#include "input/series.h"
#include "tables/tables.h"

std::vector<std::vector<std::string>> stored_ids(const std::vector<pair_files>& pairs) {
  // Tables of their own: the run's are left as they are.
  auto r = std::make_unique<run_tables>();
  auto p = std::make_unique<pair_tables>();
  init_run(*r);
  init_pair(*p);
  std::vector<std::vector<std::string>> ids;
  for (size_t k = 1; k <= pairs.size(); k++) {
    const pair_files& f = pairs[k - 1];
    r->rw_file_names(int32_t(k)) = shown_name(f.rw);
    read_series(*r, *p, int32_t(k), f.rw);
    std::vector<std::string> of_pair;
    for (int32_t i = 1; i <= p->series_count; i++) of_pair.emplace_back(p->series_id(i).all());
    ids.push_back(std::move(of_pair));
  }
  return ids;
}
