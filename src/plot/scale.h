// Axis range and major tick step of one plot axis from its data range: an
// axis of tick_count - 1 steps near the centre of the data, with an end moved
// out by one step (or a larger step taken) where it would cut off data, so
// that every data value lies on the axis.
#pragma once
#include <cstdint>

// Inputs are taken by value so that a caller may pass the same variables
// as data range and as axis range. status: 0 computed, 1 declined (data_min
// above data_max, or fewer than 2 tick marks); a declined call leaves
// axis_min, tick_step and axis_max untouched.
void scale(float data_min, float data_max, int32_t tick_count, float& axis_min,
           float& tick_step, float& axis_max, int32_t& status);
