// The area of a stem's cross-section, pi r^2 in cm^2 for r in cm, in the
// single-precision order every table of the program uses.
#pragma once

constexpr float pi = 3.1415927f;

inline float basal_area(float r) { return (r * r) * pi; }
