// The radius at the end of a series' last year, in cm, from its offset.
#pragma once
#include <cstdint>
#include "model/offsets.h"
#include "model/series.h"

float outer_radius(const series& s, const offset& o);

// The part a pith estimate adds inside the first measured ring, in mm: the p
// missing rings taken as wide as the first p measured ones.
float estimated_inner(const series& s, int32_t p);
