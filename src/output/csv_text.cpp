/*
 * Appends single fields to a line the caller owns; the commas between them are the caller's.
 */
#include "output/csv_text.h"

#include <charconv>

void csv_number(std::string& line, float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  line.append(buf, r.ptr);
}

void csv_number(std::string& line, int32_t v) {
  // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of room.
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  line.append(buf, r.ptr);
}

void csv_text(std::string& line, std::string_view s) {
  if (s.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += s;
    return;
  }
  line += '"';
  for (char c : s) {
    // Thus a"b becomes "a""b".
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}
