// A value written under I, F, E or G and read back under the same format
// agrees with what was written, within the digits written. Input bytes: the
// descriptor's kind, width, decimals, exponent digits, scale factor and
// flags, then the value's 4 bytes (an integer for I, the bits of a real or,
// with flag 2, an integer scaled by a power of ten).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "files/channel.h"
#include "format/decimal.h"
#include "format/format.h"
#include "files/io.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

namespace {

struct one_record final : fio::sink {
  std::string s;
  bool put(const char* p, int32_t len, bool) override {
    s.append(p, size_t(len));
    return true;
  }
};

// The place value of the last digit written in a real field, as a power of
// ten of the value itself: digits after the point, the exponent if any, and
// for an F field the scale factor that multiplied the value.
long double last_place(std::string_view f, char kind, int32_t k) {
  size_t p = f.find('.');
  int32_t dec = 0;
  size_t i = p + 1;
  while (i < f.size() && f[i] >= '0' && f[i] <= '9') i++, dec++;
  int32_t ex = 0;
  if (i < f.size() && f[i] != ' ') {
    if (f[i] == 'E' || f[i] == 'D') i++;
    ex = std::stoi(std::string(f.substr(i)));
  }
  if (kind == 'F') ex -= k;
  return std::pow(10.0L, ex - dec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint8_t b[10] = {};
  std::memcpy(b, data, size < sizeof b ? size : sizeof b);
  const char kind = "IFEG"[b[0] & 3];
  const int32_t w = 1 + b[1] % 48, d = b[2] % 12, e = b[3] % 5;
  // A scale factor changes F and E both ways alike; G applies it on input
  // only when the field has no exponent, so it is left out there.
  const int32_t k = kind == 'F' || kind == 'E' ? int32_t(int8_t(b[4])) % 4 : 0;
  const bool sp = b[5] & 1;
  std::string text = "(";
  if (sp) text += "sp,";
  if (k) text += std::to_string(k) + "p,";
  text += kind + std::to_string(w);
  if (kind != 'I' || (b[2] & 0x80)) text += "." + std::to_string(d);
  if ((kind == 'E' || kind == 'G') && e) text += "e" + std::to_string(e);
  text += ")";
  const fio::program p = fio::compile(text);
  if (p.err) __builtin_trap();
  int32_t iv;
  float v;
  std::memcpy(&iv, b + 6, 4);
  std::memcpy(&v, b + 6, 4);
  if (b[5] & 2) v = float(iv) / std::pow(10.0f, float((b[5] >> 2) % 12));
  one_record rec;
  int32_t ir = 0;
  float r = 0.0f;
  try {
    const fio::item item = kind == 'I' ? fio::it(iv) : fio::it(v);
    fio::write_to(rec, 16, p, {&item, 1});
    if (rec.s.size() != size_t(w)) __builtin_trap();
    if (rec.s.find('*') != std::string::npos) return 0;
    const bool ok = kind == 'I' ? fio::read_internal(rec.s, p, {fio::it(ir)}, fio::on_both) == fio::done
                                : fio::read_internal(rec.s, p, {fio::it(r)}, fio::on_both) == fio::done;
    if (!ok) __builtin_trap();
  } catch (const fuzz::ended&) {
    __builtin_trap();
  }
  if (kind == 'I') {
    if (ir != iv) __builtin_trap();
    return 0;
  }
  if (std::isnan(v) || std::isinf(v)) {
    if (!(std::isnan(v) ? std::isnan(r) : r == v)) __builtin_trap();
    return 0;
  }
  // Written: v to half the last place, or to 7 significant digits where
  // the field shows more. Read: the float nearest to what was written.
  long double unit = last_place(rec.s, kind, k);
  if (v != 0) {
    const long double seventh = std::pow(10.0L, fio::decimal8(v).exp10 - 7);
    if (seventh > unit) unit = seventh;
  }
  const long double err = std::fabs((long double)r - (long double)v);
  const float a = std::fabs(r);
  const long double ulp = (long double)std::nextafter(a, INFINITY) - (long double)a;
  if (std::isinf(r)) {
    if (std::fabs((long double)v) + unit / 2 < 3.4028235e38L) __builtin_trap();
    return 0;
  }
  if (err > unit / 2 * (1 + 1e-15L) + ulp / 2) __builtin_trap();
  return 0;
}
