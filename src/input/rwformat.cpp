#include "input/rwformat.h"

#include <string>

#include "input/compact.h"
#include "input/foreign.h"
#include "input/heidelberg.h"
#include "input/lines.h"
#include "input/rwcsv.h"
#include "input/tridas.h"

namespace {

// The lines read are also shown to look, when there is one.
bool next_filled(lines& in, foreign_look* look) {
  while (in.next()) {
    if (look) look->add(in.text);
    if (!blank(in.text)) return true;
  }
  return false;
}

rwformat claimed(lines& in, foreign_look* look) {
  if (!next_filled(in, look)) return rwformat::decade;
  if (tridas_claims(in.text)) return rwformat::tridas;
  // A "#" in column 80 starts a self-describing block of the decade layout.
  if (in.text.size() >= 80 && in.text[79] == '#') return rwformat::decade;
  if (heidelberg_claims(in.text)) return rwformat::heidelberg;
  if (compact_claims(in.text)) return rwformat::compact;
  std::string first(in.text);
  if (next_filled(in, look) && csv_claims(first, in.text)) return rwformat::csv;
  return rwformat::decade;
}

}  // namespace

rwformat sniff(fio::source& src, std::string* foreign) {
  lines in(src);
  if (!foreign) return claimed(in, nullptr);
  foreign_look look;
  const rwformat f = claimed(in, &look);
  foreign->clear();
  // Only what no other layout claims is read as a decade file.
  if (f != rwformat::decade) return f;
  while (!look.enough() && in.next()) look.add(in.text);
  *foreign = look.kind(in.failed);
  return f;
}

bool read_table(rwformat f, fio::source& src, int32_t capacity, const rw_take& take,
                rw_fault& fault) {
  switch (f) {
    case rwformat::heidelberg: return read_heidelberg(src, capacity, take, fault);
    case rwformat::compact: return read_compact(src, capacity, take, fault);
    case rwformat::csv: return read_csv(src, capacity, take, fault);
    case rwformat::tridas: return read_tridas(src, capacity, take, fault);
    case rwformat::decade: break;
  }
  return true;
}
