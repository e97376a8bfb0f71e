// The data rows of the Column layout, the bulk of every result file. Rows
// are formatted in blocks on several threads when asked, then written in
// year order: the file is the same byte for byte.
#pragma once
#include <cstdint>
#include "fmt/format.h"
#include "model/pair.h"

// Rows first..last of pair p under the row format, on the result channel: in
// each, every series' ring width, basal area and increment, 0 in years it
// has no ring.
void column_rows(const pair_data& p, int32_t first, int32_t last, const fmt::program& row,
                 int32_t threads);

// Threads worth formatting on: the machine's cores, at most 4.
int32_t row_threads();
