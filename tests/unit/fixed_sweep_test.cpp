// The quick F editing of short fields and the general one give the same digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "format/edit.h"

namespace {

// The general path serves fields wider than 40 columns; right-aligned, the
// digits of a narrow field are the tail of a wide one when they fit.
std::string field(float v, int32_t w, int32_t d) {
  fio::edit e{'F', w, d, -1, 0, false, false};
  std::string out(size_t(w), '?');
  fio::out_real(e, v, out.data());
  return out;
}

TEST(fixed_sweep, short_fields_match_the_general_path) {
  const int32_t decimals[] = {0, 1, 3, 6, 7};
  uint32_t bits = 0x2f000000u;  // from about 1e-10 up to 1e7 and beyond
  int checked = 0;
  for (; bits < 0x4b800000u; bits += 997) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    for (float s : {v, -v}) {
      for (int32_t d : decimals) {
        std::string wide = field(s, 45, d);
        std::string narrow = field(s, 20, d);
        ASSERT_EQ(narrow, wide.substr(25)) << "bits " << bits << " d " << d;
        checked++;
      }
    }
  }
  EXPECT_GT(checked, 1000000);
}

constexpr int32_t wide = 45;

// The field of w columns into out, quick path or general as the editor
// picks, alone or as a run of one.
void put(float v, int32_t w, int32_t d, bool sp, char* out, bool run = false) {
  fio::edit e{'F', w, d, -1, 0, false, sp};
  if (run) {
    fio::out_reals(e, &v, 1, out);
  } else {
    fio::out_real(e, v, out);
  }
}

// Whether the field f of w columns is what the general path's wide field g
// implies: its tail when the characters fit, without the leading zero when
// only that fits, else asterisks. first is the first non-blank of g.
bool narrowed(const char* g, int32_t first, const char* f, int32_t w) {
  const int32_t len = wide - first;
  if (len <= w) return !std::memcmp(f, g + wide - w, size_t(w));
  const int32_t sign = g[first] == '-' || g[first] == '+';
  if (len == w + 1 && g[first + sign] == '0' && g[first + sign + 1] == '.')
    return (!sign || f[0] == g[first]) && !std::memcmp(f + sign, g + wide - w + sign, size_t(w - sign));
  return std::all_of(f, f + w, [](char c) { return c == '*'; });
}

int32_t first_of(const char* g) {
  int32_t i = 0;
  while (i < wide && g[i] == ' ') i++;
  return i;
}

// Runs check(bits) for bits = from, from + step, ... below to on several
// threads; returns the first few bit patterns that failed.
template <typename F>
std::vector<uint32_t> sweep(uint32_t from, uint32_t to, uint32_t step, F check) {
  const uint32_t n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::vector<uint32_t>> bad(n);
  std::vector<std::thread> pool;
  for (uint32_t t = 0; t < n; t++)
    pool.emplace_back([&, t] {
      for (uint64_t b = from + uint64_t(t) * step; b < to && bad[t].size() < 5; b += uint64_t(n) * step)
        if (!check(uint32_t(b))) bad[t].push_back(uint32_t(b));
    });
  for (std::thread& p : pool) p.join();
  std::vector<uint32_t> all;
  for (auto& b : bad) all.insert(all.end(), b.begin(), b.end());
  return all;
}

float of_bits(uint32_t b) {
  float v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}

// The checked builds run many times slower: there every n-th float only.
#ifdef LORVAK_CHECKED
constexpr uint32_t thin = 101;
#else
constexpr uint32_t thin = 1;
#endif
constexpr uint32_t below_1e7 = 0x4b189680u;  // the bits of 1e7: every float below it

// Every float below 10^7, as the result and summary files write them (F11.6,
// F12.6, in runs) and a little narrower and wider; negative values every 7th.
TEST(fixed_sweep, every_float_under_the_result_fields) {
  const int32_t widths[] = {10, 11, 12, 20};
  auto bad = sweep(0, below_1e7, thin, [&](uint32_t b) {
    for (float v : {of_bits(b), -of_bits(b)}) {
      char g[wide], f[wide];
      put(v, wide, 6, false, g);
      const int32_t first = first_of(g);
      for (int32_t w : widths) {
        put(v, w, 6, false, f, true);
        if (!narrowed(g, first, f, w)) return false;
      }
      if (b % 7 != 0) break;
    }
    return true;
  });
  EXPECT_TRUE(bad.empty()) << "first at bits " << std::hex << bad[0];
}

// Each decimal count the quick path takes, with and without SP, on every
// 61st float below 10^7 and its negative.
TEST(fixed_sweep, every_decimal_count) {
  auto bad = sweep(0, below_1e7, 61 * thin, [&](uint32_t b) {
    for (int32_t d = 0; d <= 7; d++) {
      for (float v : {of_bits(b), -of_bits(b)}) {
        const bool sp = (b / 61) % 2;
        char g[wide], f[wide];
        put(v, wide, d, sp, g);
        const int32_t first = first_of(g);
        for (int32_t w : {8, 8 + d, 17}) {
          put(v, w, d, sp, f);
          if (!narrowed(g, first, f, w)) return false;
        }
      }
    }
    return true;
  });
  EXPECT_TRUE(bad.empty()) << "first at bits " << std::hex << bad[0];
}

}  // namespace
