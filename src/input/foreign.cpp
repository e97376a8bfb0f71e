#include "input/foreign.h"

#include <cctype>
#include <string_view>

#include "input/lines.h"

namespace {

// Control characters other than the blanks of tab expansion: text has none
// (but for a stray one), a binary file many, and NUL bytes.
struct controls {
  size_t bytes = 0, control = 0;
  bool nul = false;
  void add(std::string_view s) {
    for (char c : s) {
      const unsigned char u = static_cast<unsigned char>(c);
      nul = nul || u == 0;
      if (u < 0x20 || u == 0x7f) control++;
    }
    bytes += s.size() + 1;
  }
  bool binary() const { return nul || control * 10 > bytes; }
};

constexpr size_t looked_at = 4096;  // bytes of the file's start

}  // namespace

std::string foreign_kind(fmt::source& src) {
  lines in(src);
  controls seen;
  bool text = false;
  while (seen.bytes < looked_at && in.next()) {
    std::string_view t = trim(in.text);
    seen.add(in.text.substr(0, looked_at));
    if (t.empty() || text) continue;
    text = true;
    if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);  // a byte order mark
    if (t.substr(0, 5) == "%PDF-") return "a PDF file";
    if (t.substr(0, 5) == "<?xml" ||
        (t.size() > 1 && t[0] == '<' && (std::isalpha(static_cast<unsigned char>(t[1])) || t[1] == '!')))
      return "an XML file";
  }
  if (seen.binary()) return "a binary file";
  return text || in.failed ? "" : "empty";
}
