// The figures' values from the pair's working tables: the one place the
// batch figures read those tables.
#pragma once
#include <cstdint>
#include <string_view>
#include "plot/figure_data.h"
#include "tables/tables.h"

// The pair's series in file order and its means over first..last (years
// outside the tables are left out).
figure_data figure_data_of(const pair_tables& t, int32_t first, int32_t last,
                           std::string_view file);
