// One rule for a real that meets an integer item: its whole part, when a
// 32-bit integer holds it; the same on input (F into an integer) and on
// output (I from a real).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "files/channel.h"
#include "format/edit.h"
#include "format/format.h"
#include "files/io.h"

namespace {

struct record final : fio::sink {
  std::string s;
  bool put(const char* p, int32_t len, bool) override {
    s.append(p, size_t(len));
    return true;
  }
};

TEST(integer_part, reading_and_writing_agree) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  const struct {
    float f;
    const char* field;  // the value as an F field reads it
    bool ok;
    int32_t v;
  } rows[] = {
      {2.7f, "2.7", true, 2},
      {-2.7f, "-2.7", true, -2},  // toward zero
      {-0.5f, "-0.5", true, 0},
      {-0.0f, "-0.0", true, 0},
      {2147483520.0f, "2147483520", true, 2147483520},  // the last float below 2^31
      {2147483648.0f, "2147483648", false, 0},
      {-2147483648.0f, "-2147483648", true, INT32_MIN},  // -2^31 itself fits
      {-2147483904.0f, "-2147483904", false, 0},         // the next float down does not
      {inf, "Inf", false, 0},
      {-inf, "-Infinity", false, 0},
      {std::nanf(""), "NaN", false, 0},
  };
  const fio::program in = fio::compile("(f20.0)"), out = fio::compile("(i12)");
  for (const auto& r : rows) {
    int32_t v = 77;
    EXPECT_EQ(fio::integer_part(r.f, v), r.ok) << r.field;
    EXPECT_EQ(v, r.ok ? r.v : 77) << r.field;  // unchanged when refused
    int32_t got = 77;
    const int32_t o = fio::read_internal(r.field, in, {fio::it(got)}, fio::on_err);
    EXPECT_EQ(o == fio::done, r.ok) << r.field;
    EXPECT_EQ(got, r.ok ? r.v : 77) << r.field;
    record rec;
    const fio::item item = fio::it(r.f);
    fio::write_to(rec, 16, out, {&item, 1});
    const std::string want = r.ok ? std::to_string(r.v) : "************";
    EXPECT_EQ(rec.s, std::string(12 - want.size(), ' ') + want) << r.field;
  }
}

}  // namespace
