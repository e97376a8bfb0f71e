#include "input/foreign.h"

#include <cctype>

#include "input/lines.h"

namespace {

constexpr size_t looked_at = 4096;  // bytes of the file's start

// What a file's first line that is not blank shows it to be, or "".
std::string marked_as(std::string_view t) {
  if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);  // a byte order mark
  if (t.substr(0, 5) == "%PDF-") return "a PDF file";
  if (t.substr(0, 5) == "<?xml" ||
      (t.size() > 1 && t[0] == '<' && (std::isalpha(static_cast<unsigned char>(t[1])) || t[1] == '!')))
    return "an XML file";
  return "";
}

}  // namespace

bool foreign_look::enough() const { return bytes_ >= looked_at; }

void foreign_look::add(std::string_view line) {
  if (enough()) return;
  // Control characters other than the blanks of tab expansion: text has none
  // (but for a stray one), a binary file many, and NUL bytes.
  for (char c : line.substr(0, looked_at)) {
    const unsigned char u = static_cast<unsigned char>(c);
    nul_ = nul_ || u == 0;
    if (u < 0x20 || u == 0x7f) control_++;
  }
  bytes_ += line.substr(0, looked_at).size() + 1;
  const std::string_view t = trim(line);
  if (!t.empty() && !text_) {
    text_ = true;
    marked_ = marked_as(t);
  }
}

std::string foreign_look::kind(bool failed) const {
  if (!marked_.empty()) return marked_;
  if (nul_ || control_ * 10 > bytes_) return "a binary file";
  return text_ || failed ? "" : "empty";
}
