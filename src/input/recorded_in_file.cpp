/*
 * Sends a file to the reader of its layout: a TRiDaS file is parsed whole by read_tridas and its
 * widths are dropped, a Heidelberg file goes to heidelberg_recorded, and the other layouts return
 * true with out as it was.
 */
#include "input/recorded_in_file.h"

#include <string>

#include "input/heidelberg_recorded.h"
#include "input/tridas.h"

bool recorded_in_file(rwformat f, fio::source& src, std::vector<recorded_offsets>& out, rw_fault& fault) {
  switch (f) {
    case rwformat::tridas: {
      // Only what is recorded beside the values is kept: no length is too long.
      constexpr int32_t any_length = int32_t(1) << 30;
      std::string text;
      std::vector<tridas_series> series;
      if (!whole_text(src, text, fault) || !read_tridas(text, any_length, series, fault)) return false;
      for (tridas_series& s : series) out.push_back(std::move(s.recorded));
      return true;
    }
    case rwformat::heidelberg: return heidelberg_recorded(src, out, fault);
    case rwformat::decade:
    case rwformat::compact:
    case rwformat::csv: break;
  }
  return true;
}
