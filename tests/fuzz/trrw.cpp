// A whole ring-width file read by the run's own series loop: its layout told
// from its start, then decade lines, title lines and "#" blocks (the channel
// stepped back before a block), or Heidelberg, compact or CSV series, with
// the limits the dialogue states. Each series read is also written back in the
// decade layout, to a channel that writes nowhere. The file is held in
// memory under its name.
#include <cstdint>
#include <string>
#include <string_view>

#include "files/channel.h"
#include "harness.h"
#include "input/series.h"
#include "output/decade_out.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name = "rings.txt";
  fio::memory_files files;
  files.files[name] = std::string(reinterpret_cast<const char*>(data), size);
  fio::attach_files(&files);
  const read_limits limits = build_limits();
  try {
    fio::run_channels channels;
    const series_file f = read_series(name, name30(name), &limits);
    fio::attach(16, fuzz::sunk());
    for (const series& s : f.all)
      if (s.rings() > 1) decade_series(16, s.id.c, s.first + 1, s.widths.data(), s.rings() - 1);
    fio::close(16);
  } catch (const fuzz::ended&) {
  }
  fio::attach_files(nullptr);
  return 0;
}
