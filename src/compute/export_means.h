// The yearly means of a pair for the CSV export.
#pragma once
#include "tables/tables.h"

// Over the pair's span first..last: the sample depth; the ring-width and
// basal-area means counted as the summary files count them (the basal area in
// cm^2, before the result files' division by 100); the increment mean over
// measured increments only (not a series' first year) that are not negative,
// and Tukey's biweight mean of those increments.
void export_pair(const pair_tables& p, int32_t first, int32_t last, export_means& m);
