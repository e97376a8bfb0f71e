#include "input/rwseries.h"

namespace {

// Long texts from a file are cut in messages, so that the line stays a line.
std::string shown(std::string_view text) {
  constexpr size_t most = 24;
  if (text.size() <= most) return std::string(text);
  return std::string(text.substr(0, most)) + "...";
}

}  // namespace

std::string fault_message(std::string_view file, const rw_fault& f) {
  std::string m = " File " + std::string(file);
  if (!f.series.empty()) m += ", series " + shown(f.series);
  m += ", line " + std::to_string(f.line) + ": " + f.what;
  return m;
}

std::string quoted(std::string_view text) {
  std::string q(1, '"');
  q.append(shown(text)).push_back('"');
  return q;
}
