// The lines of a ring-width file numbered from 1, and the small text tests
// the readers of the table formats share.
#pragma once
#include <cstdint>
#include <string_view>
#include "files/channel.h"

struct lines {
  fio::source& src;
  int32_t no = 0;         // number of the line in text
  std::string_view text;  // valid until the next call
  bool failed = false;    // the last next() met a read failure, not the end
  explicit lines(fio::source& s) : src(s) {}
  bool next();
};

std::string_view trim(std::string_view s);
bool blank(std::string_view s);
// Equal, or a prefix, ignoring the case of ASCII letters.
bool same_word(std::string_view a, std::string_view b);
bool starts_word(std::string_view s, std::string_view prefix);
// An integer: an optional sign and digits, blanks around it allowed;
// false also for a number beyond 32 bits.
bool integer_text(std::string_view s, int64_t& v);
