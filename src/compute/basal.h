// Radius, basal area and increment of every series of a pair, and the pair's
// yearly means.
#pragma once
#include <vector>
#include "model/offsets.h"
#include "model/result.h"
#include "model/series.h"

// offsets: one a series of f.
pair_result basal(const series_file& f, const std::vector<offset>& offsets);
