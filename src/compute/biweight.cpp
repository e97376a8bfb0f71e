#include "compute/biweight.h"

#include <algorithm>
#include <vector>

namespace {

// The middle value, or the mean of the two middle ones; v is reordered.
float median(std::vector<float>& v) {
  const size_t half = v.size() / 2;
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(half), v.end());
  const float upper = v[half];
  if (v.size() % 2) return upper;
  const float lower = *std::max_element(v.begin(), v.begin() + std::ptrdiff_t(half));
  return (lower + upper) / 2.0f;
}

}  // namespace

std::optional<float> biweight_mean(std::span<const float> values, float c) {
  if (values.empty()) return std::nullopt;
  std::vector<float> work(values.begin(), values.end());
  const float centre = median(work);
  for (size_t i = 0; i < values.size(); i++) {
    const float d = values[i] - centre;
    work[i] = d < 0.0f ? -d : d;
  }
  // The small constant keeps a spread of 0 (most values equal) from
  // dividing by 0: every value off the median then weighs nothing.
  const float scale = median(work) * c + 1e-6f;
  float weights = 0.0f, weighted = 0.0f;
  for (float x : values) {
    const float u = (x - centre) / scale;
    if (u < -1.0f || u > 1.0f) continue;
    float w = 1.0f - u * u;
    w = w * w;
    weights = weights + w;
    weighted = weighted + w * x;
  }
  if (weights == 0.0f) return std::nullopt;
  return weighted / weights;
}
