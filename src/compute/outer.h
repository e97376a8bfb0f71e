// The radius at the end of a series' last year, in cm, from its offset.
#pragma once
#include "model/offsets.h"
#include "model/series.h"

float outer_radius(const series& s, const offset& o);
