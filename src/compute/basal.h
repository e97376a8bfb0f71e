// Radius, basal area and increment of every series of pair k, then the
// pair's yearly means; and the filing of those means in the run's tables.
#pragma once
#include <cstdint>
#include "tables/tables.h"

void basal(const run_tables& r, pair_tables& p, int32_t k);

// Pair k's yearly means into file_means, and the run's span widened by the
// pair's span (when the pair has series).
void file_pair(run_tables& r, const pair_tables& p, int32_t k);
