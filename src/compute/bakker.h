// Bakker's proportional reconstruction of a series' radius history.
#pragma once
#include <cstdint>
#include "tables/tables.h"

// radius_table(i, y) = r(y) and ba_table(i, y) = pi r(y)^2 for every year of
// series i (before the division by 100), r(y) scaled so that the history ends
// at the outer radius; and series_radius(i) = r of the first year.
void proportional_areas(pair_tables& t, int32_t i, float outer);
