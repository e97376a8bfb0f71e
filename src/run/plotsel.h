// The plot selection menu after each pair. Returns true when the user quits.
#pragma once
#include <cstdint>
#include "tables/tables.h"

bool plotsel(const run_tables& r, const pair_tables& p, int32_t k);
