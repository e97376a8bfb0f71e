// Bakker's proportional reconstruction of a series' radius history.
#pragma once
#include "model/offsets.h"
#include "model/result.h"
#include "model/series.h"

// r.radius[j] = r(y) and r.ba[j] = pi r(y)^2 for every year of the series
// (before the division by 100), r(y) scaled so that the history ends at the
// outer radius.
void proportional_areas(const series& s, const offset& o, float outer, series_result& r);
