// The radius at the end of a series' last year, in cm, from its offset.
#pragma once
#include <cstdint>
#include "tables/tables.h"

float outer_radius(const run_tables& r, const pair_tables& t, int32_t i);

// The offset kind of series i: its own, else the run's.
int32_t kind_of(const run_tables& r, const pair_tables& t, int32_t i);

// The part a pith estimate adds inside the first measured ring, in mm.
float estimated_inner(const pair_tables& t, int32_t i);
