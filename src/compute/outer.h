// The radius at the end of a series' last year, in cm, from its offset.
#pragma once
#include <cstdint>
#include "tables/tables.h"

float outer_radius(const run_tables& r, const pair_tables& t, int32_t i);
