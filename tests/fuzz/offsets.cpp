// An offset file read under a user's READ format, for both offset kinds of
// the dialogue through its offset reader, and for every layout with lines
// that name their series. Input: the format on the first
// line (cut to 30 characters, as the answer is), the file after it.
#include <cstdint>
#include <memory>
#include <string_view>

#include "harness.h"
#include "input/offset_file.h"
#include "input/offsets.h"
#include "fmt/channel.h"
#include "tables/tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto r = std::make_unique<run_tables>();
  static auto t = std::make_unique<pair_tables>();
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::string_view form = fuzz::line(in);
  const std::string name = "offsets.txt";
  fmt::memory_files files;
  files.files[name] = std::string(in);
  fmt::attach_files(&files);
  for (int32_t kind = 1; kind <= 2; kind++) {
    init_run(*r);
    init_pair(*t);
    r->offset_kind = kind;
    r->offset_format.set(form);
    r->offset_file_names(1).set(name);
    r->rw_file_names(1).set("rings.txt");
    r->file_count = 1;
    t->series_count = 3;
    try {
      offsets(*r, *t, 1);
    } catch (const fuzz::ended&) {
    }
    fmt::close_all();
  }
  for (int32_t kind = pith_kind; kind <= bakker_kind; kind++) {
    init_run(*r);
    init_pair(*t);
    r->offset_kind = kind;
    r->offset_bark = kind == diameter_kind;
    r->offset_ids = true;
    r->offset_format.set(form);
    r->offset_file_names(1).set(name);
    r->rw_file_names(1).set("rings.txt");
    t->series_count = 3;
    t->series_id(1).set("a");
    t->series_id(3).set("c");
    try {
      mismatch_message(*r, *t, "rings.txt", name, offsets_by_id(*r, *t, name));
    } catch (const fuzz::ended&) {
    }
    fmt::close_all();
  }
  fmt::attach_files(nullptr);
  return 0;
}
