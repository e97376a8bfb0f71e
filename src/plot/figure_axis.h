// The axes of the batch figures: ranges from the data with a small margin
// and major ticks from the 1-2-5 series, so that a span of years reads 1750,
// 1800, 1850 and an axis is not mostly empty.
#pragma once

struct figure_axis {
  double min = 0, max = 1;
  double step = 0.2;  // between major ticks, numbered at its multiples
};

// The axis of data from lo to hi: 4 % of the span added at each end (not
// below zero for data that are not negative), a step of 1, 2 or 5 times a
// power of ten giving about four to eight numbered ticks; whole: a step of
// at least 1 (years, counts). Equal ends get a span of their own; data
// that are not numbers give the axis 0 to 1.
figure_axis figure_axis_for(double lo, double hi, bool whole = false);
