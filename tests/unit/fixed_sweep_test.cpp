// The quick F editing of short fields and the general one give the same digits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fmt/edit.h"

namespace {

// The general path serves fields wider than 40 columns; right-aligned, the
// digits of a narrow field are the tail of a wide one when they fit.
std::string field(float v, int32_t w, int32_t d) {
  fmt::edit e{'F', w, d, -1, 0, false, false};
  std::string out(size_t(w), '?');
  fmt::out_real(e, v, out.data());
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

}  // namespace
