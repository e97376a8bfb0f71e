// A format text and items written under it to a file channel on /dev/null.
// Input: the format on the first line, the item kinds on the second (i
// integer, r real, t text, l logical, n a run of 16 integers), then the bytes
// the values are taken from.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "fmt/channel.h"
#include "fmt/io.h"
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
  if (kinds.size() > 8) kinds = kinds.substr(0, 8);
  fmt::program p = fmt::compile(form);
  bytes b{in};
  int32_t ints[16] = {};
  float reals[8] = {};
  bool logs[8] = {};
  fmt::text<8> texts[8];
  fmt::item list[8] = {};
  for (size_t j = 0; j < kinds.size(); j++) {
    switch (kinds[j]) {
      case 'i': b.take(&ints[j], 4); list[j] = fmt::it(ints[j]); break;
      case 'r': b.take(&reals[j], 4); list[j] = fmt::it(reals[j]); break;
      case 'l': {
        unsigned char c;
        b.take(&c, 1);
        logs[j] = c & 1;
        list[j] = fmt::it(logs[j]);
        break;
      }
      case 'n': b.take(ints, sizeof ints); list[j] = fmt::run(ints, 16); break;
      default: b.take(texts[j].c, 8); list[j] = fmt::it(texts[j]); break;
    }
  }
  try {
    fmt::open_out(16, "/dev/null");
    fuzz::with_items(list, kinds.size(), [&](fmt::items items) { fmt::write(16, p, items); });
    fmt::close(16);
  } catch (const fuzz::ended&) {
  }
  return 0;
}
