// Tukey's biweight robust mean, the chronology mean of the R package dplR
// (tbrm, C = 9): values far from the median weigh less, those beyond C times
// the median absolute deviation nothing.
#pragma once
#include <optional>
#include <span>

// The weighted mean of values in single precision, the sums taken in the
// order given; none for no values.
std::optional<float> biweight_mean(std::span<const float> values, float c = 9.0f);
