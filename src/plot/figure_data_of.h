// The figures' values from a pair's values: the one place the batch figures
// read them.
#pragma once
#include <string_view>
#include "model/pair.h"
#include "plot/figure_data.h"

// The pair's series in file order and its means over its span of years.
figure_data figure_data_of(const pair_data& p, std::string_view file);
