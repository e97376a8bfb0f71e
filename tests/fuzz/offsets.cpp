// An offset file read under a user's READ format, for both offset kinds of
// the dialogue through its offset reader, and for every layout with lines
// that name their series. Input: the format on the first
// line (cut to 30 characters, as the answer is), the file after it.
#include <cstdint>
#include <string>
#include <vector>
#include <string_view>

#include "harness.h"
#include "input/offset_file.h"
#include "input/offsets.h"
#include "files/channel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::string_view form = fuzz::line(in);
  const std::string name = "offsets.txt";
  fio::memory_files files;
  files.files[name] = std::string(in);
  fio::attach_files(&files);
  series_file f;
  f.all.resize(3);
  f.all[0].id.set("a");
  f.all[2].id.set("c");
  // The format as the dialogue's answer holds it: 30 characters.
  const std::string format(name30(form).all());
  for (offset_method kind : {offset_method::pith, offset_method::diameter}) {
    const offset_setup s{kind, false, false, format};
    try {
      fio::run_channels channels;
      offsets(s, f, name30("rings.txt"), name30(name));
    } catch (const fuzz::ended&) {
    }
  }
  for (offset_method kind : {offset_method::pith, offset_method::diameter, offset_method::distance,
                             offset_method::bakker}) {
    const offset_setup s{kind, kind == offset_method::diameter, true, format};
    try {
      fio::run_channels channels;
      std::vector<offset> values;
      mismatch_message(s, f, "rings.txt", name, offsets_by_id(s, f, name, values));
    } catch (const fuzz::ended&) {
    }
  }
  fio::attach_files(nullptr);
  return 0;
}
