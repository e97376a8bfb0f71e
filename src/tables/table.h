// Fixed-capacity tables with the 1-based indexes the users think in.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void table_bounds(int32_t i, int32_t n) {
  std::fprintf(stderr, "internal error: table index %d outside 1..%d\n", i, n);
  std::abort();
}

template <typename T, int32_t N>
struct vec {
  T v[N];
  T& operator()(int32_t i) {
    if (i < 1 || i > N) table_bounds(i, N);
    return v[i - 1];
  }
  const T& operator()(int32_t i) const {
    if (i < 1 || i > N) table_bounds(i, N);
    return v[i - 1];
  }
  T* data() { return v; }
  const T* data() const { return v; }
  static constexpr int32_t size = N;
};

// Rows of R entries, each a run of C values: (row, column), both from 1.
template <typename T, int32_t R, int32_t C>
struct mat {
  T v[R][C];
  T& operator()(int32_t r, int32_t c) {
    if (r < 1 || r > R) table_bounds(r, R);
    if (c < 1 || c > C) table_bounds(c, C);
    return v[r - 1][c - 1];
  }
  const T& operator()(int32_t r, int32_t c) const {
    if (r < 1 || r > R) table_bounds(r, R);
    if (c < 1 || c > C) table_bounds(c, C);
    return v[r - 1][c - 1];
  }
  T* row(int32_t r) {
    if (r < 1 || r > R) table_bounds(r, R);
    return v[r - 1];
  }
  const T* row(int32_t r) const {
    if (r < 1 || r > R) table_bounds(r, R);
    return v[r - 1];
  }
};
