// The offset file of pair k: one pith estimate or diameter per series.
#pragma once
#include <cstdint>
#include "tables/tables.h"

// Returns only when there is one value per series; otherwise ends the run.
void offsets(const run_tables& r, pair_tables& p, int32_t k);
