// The points of a plot, widening each axis range as they are gathered.
#pragma once
#include <cstdint>
#include "plot/settings.h"
#include "model/pair.h"

// kind 1: series b (from 1), its own years; kind 2: the yearly means over first..last;
// any other kind gathers nothing. Sets p.n, the number of points to draw.
void gather(plot_settings& s, plot_points& p, int32_t kind, int32_t b, const pair_data& t,
            int32_t first, int32_t last);
