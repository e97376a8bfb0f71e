#include "output/whole_chars.h"

namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes a character takes that begins with c; 0 for no lead byte.
size_t announced(unsigned char c) {
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::string_view without_cut_character(std::string_view s) {
  // The last lead byte among the last three, past the continuation bytes after it.
  size_t back = 0;
  while (back < 3 && back < s.size() && continuation(static_cast<unsigned char>(s[s.size() - 1 - back])))
    back++;
  if (back == s.size()) return s;
  const size_t lead = s.size() - 1 - back;
  const size_t need = announced(static_cast<unsigned char>(s[lead]));
  return need > back + 1 ? s.substr(0, lead) : s;
}
