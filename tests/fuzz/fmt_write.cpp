// A format text and items written under it to a file channel.
// Input: the format on the first line, the item kinds on the second (i
// integer, r real, t text, l logical, n a run of 16 integers), then the bytes
// the values are taken from.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "files/channel.h"
#include "files/io.h"
#include "harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

namespace {

// Values from the input bytes, zeros when they run out.
struct bytes {
  std::string_view s;
  void take(void* to, size_t n) {
    std::memset(to, 0, n);
    size_t k = n < s.size() ? n : s.size();
    if (k) std::memcpy(to, s.data(), k);
    s.remove_prefix(k);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::string_view form = fuzz::line(in);
  std::string_view kinds = fuzz::line(in);
  if (kinds.empty()) kinds = "irt";
  fio::program p = fio::compile(form);
  bytes b{in};
  fuzz::slots v;
  v.build(kinds, [&](char k, size_t j) {
    switch (k) {
      case 'i': b.take(&v.ints[j], 4); break;
      case 'r': b.take(&v.reals[j], 4); break;
      case 'l': {
        unsigned char c;
        b.take(&c, 1);
        v.logs[j] = c & 1;
        break;
      }
      case 'n': b.take(v.ints, sizeof v.ints); break;
      default: b.take(v.texts[j].c, 8); break;
    }
  });
  try {
    fio::run_channels channels;
    fio::attach(16, fuzz::sunk());
    fio::write(16, p, v.items());
    fio::close(16);
  } catch (const fuzz::ended&) {
  }
  return 0;
}
