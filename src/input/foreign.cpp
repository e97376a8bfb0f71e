#include "input/foreign.h"

#include <cctype>
#include <string_view>

#include "input/lines.h"

namespace {

// Control characters other than the blanks of tab expansion, in a line's
// first 512 bytes: text has none, a binary file many.
bool binary(std::string_view s) {
  s = s.substr(0, 512);
  size_t control = 0;
  for (char c : s) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u == 0) return true;
    if (u < 0x20 || u == 0x7f) control++;
  }
  return control * 10 > s.size();
}

}  // namespace

std::string foreign_kind(fmt::source& src) {
  lines in(src);
  while (in.next()) {
    std::string_view t = trim(in.text);
    if (t.empty()) continue;
    if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);  // a byte order mark
    if (t.substr(0, 5) == "%PDF-") return "a PDF file";
    if (t.substr(0, 5) == "<?xml" || (t.size() > 1 && t[0] == '<' && (std::isalpha(static_cast<unsigned char>(t[1])) || t[1] == '!')))
      return "an XML file";
    return binary(in.text) ? "a binary file" : "";
  }
  return in.failed ? "" : "empty";
}
