// Axis ranges and tick steps of the four axes from the gathered ranges.
#pragma once
#include "plot/settings.h"

void scale_axes(plot_settings& s);
