// Shared parts of the fuzz targets. The run's endings (the runtime failure
// report, a stop) are expected outcomes of hostile input, not crashes: they
// come as the exception the target catches.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "files/channel.h"
#include "files/fail.h"
#include "files/io.h"

namespace fuzz {

using ended = fio::run_end;

// Records that go nowhere: titles, tables and written files would only
// slow the run.
inline fio::null_sink& sunk() {
  static fio::null_sink n;
  return n;
}

// The console writes nowhere; no target touches the file system.
inline void init() {
  fio::attach_console(nullptr, &sunk());
}

// The input up to its first line feed, and the rest after it.
inline std::string_view line(std::string_view& in) {
  size_t nl = in.find('\n');
  std::string_view l = in.substr(0, nl);
  in = nl == in.npos ? std::string_view() : in.substr(nl + 1);
  return l;
}

// Up to 8 items of the kinds a line of the input names: i integer, r real,
// l logical, n a run of 16 integers, anything else a text of 8. fill(kind,
// slot) may give each its value before the item is made.
struct slots {
  int32_t ints[16] = {};
  float reals[8] = {};
  bool logs[8] = {};
  fio::text<8> texts[8];
  fio::item list[8] = {};
  size_t n = 0;

  template <typename F>
  void build(std::string_view kinds, F fill) {
    n = kinds.size() < 8 ? kinds.size() : 8;
    for (size_t j = 0; j < n; j++) {
      char k = kinds[j];
      fill(k, j);
      switch (k) {
        case 'i': list[j] = fio::it(ints[j]); break;
        case 'r': list[j] = fio::it(reals[j]); break;
        case 'l': list[j] = fio::it(logs[j]); break;
        case 'n': list[j] = fio::run(ints, 16); break;
        default: list[j] = fio::it(texts[j]); break;
      }
    }
  }
  void build(std::string_view kinds) {
    build(kinds, [](char, size_t) {});
  }
  fio::item_run items() const { return {list, n}; }
};

}  // namespace fuzz
