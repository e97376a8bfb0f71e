// The style dialogue behind the plot options 1 to 19, and the reset (99).
#pragma once
#include <cstdint>
#include "plot/settings.h"

// Any other option number changes nothing and prints nothing.
void pltstyle(int32_t option_number, plot_settings& s);
