// The area of a disc of radius r, as every reconstruction computes it.
#pragma once

constexpr float pi = 3.1415927f;  // the single-precision number nearest to pi

inline float disc(float r) { return (r * r) * pi; }
