// The quick I editing and the general one give the same characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "format/edit.h"

namespace {

constexpr int32_t wide = 45;  // wider than the quick path takes

// The checked builds run many times slower: there a tenth of the values.
#ifdef LORVAK_CHECKED
constexpr int32_t dense = 10000, stride = 199999;
#else
constexpr int32_t dense = 100000, stride = 19997;
#endif

// Whether f (w columns) is the tail of the general path's wide field g, or
// asterisks when g's characters do not fit.
bool narrowed(const char* g, const char* f, int32_t w) {
  int32_t first = 0;
  while (first < wide && g[first] == ' ') first++;
  if (wide - first <= w) return !std::memcmp(f, g + wide - w, size_t(w));
  return std::all_of(f, f + w, [](char c) { return c == '*'; });
}

TEST(int_sweep, quick_fields_match_the_general_path) {
  const int32_t widths[] = {1, 3, 4, 6, 8, 9, 12, 40};
  const int32_t minimum[] = {-1, 0, 1, 3, 7, 8};  // Iw, Iw.0, Iw.1, ...
  auto check = [&](int32_t v) {
    for (int32_t m : minimum) {
      for (bool sp : {false, true}) {
        char g[wide], f[wide];
        fio::out_int({'I', wide, m, -1, 0, false, sp}, v, g);
        for (int32_t w : widths) {
          fio::out_int({'I', w, m, -1, 0, false, sp}, v, f);
          if (!narrowed(g, f, w)) return false;
        }
      }
    }
    return true;
  };
  // Every value of a few digits, then a stride over all of them.
  for (int32_t v = -dense; v <= dense; v++) ASSERT_TRUE(check(v)) << v;
  for (int64_t v = INT32_MIN; v <= INT32_MAX; v += stride) ASSERT_TRUE(check(int32_t(v))) << v;
  for (int32_t v : {INT32_MIN, INT32_MAX, 99999999, 100000000, -99999999, -100000000})
    ASSERT_TRUE(check(v)) << v;
}

}  // namespace
