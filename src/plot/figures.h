// The batch figures of a ring-width file, built from its values.
#pragma once
#include <cstddef>
#include "plot/figure.h"
#include "plot/figure_data.h"

// Series i: ring width, increment and basal area over its years.
figure series_figure(const figure_data& d, size_t i);
// The file's means: ring width, increment, basal area and the sample depth.
figure means_figure(const figure_data& d);
// Every series' increments thin, the mean (and any further means) thick,
// the sample depth beneath.
figure overview_figure(const figure_data& d);
