/*
 * Puts the plot dialogues' questions and reads their answers. change_real and change_count read
 * straight into the caller's variable and take what comes, while in_range reads into a copy and
 * asks until the answer fits.
 */
#include "plot/ask.h"

#include <cstring>

#include "fmt/io.h"

namespace ask {

namespace {

void read_int(int32_t& v, as how) {
  if (how == as::list)
    fmt::ld_read({fmt::it(v)});
  else
    fmt::read(fmt::con, fmt::fixed<"(i4)">(), {fmt::it(v)});
}

}  // namespace

void blank_line() { fmt::ld_write({}); }

void to_prompt() { fmt::write(fmt::con, fmt::fixed<"(13x,'to > ',$)">(), {}); }

void change_real(const char* text, float& v) {
  fmt::ld_write({fmt::txt(text, int32_t(std::strlen(text))), fmt::it(v)});
  to_prompt();
  fmt::ld_read({fmt::it(v)});
}

void change_count(const fmt::program& f, int32_t& v, as how) {
  fmt::write(fmt::con, f, {fmt::it(v)});
  to_prompt();
  read_int(v, how);
}

void in_range(const fmt::program& prompt, int32_t& v, as how, int32_t lo, int32_t hi,
              const fmt::program& refusal) {
  // The only return is on a fitting answer, so lo must not exceed hi. With 1..3, a 3 is stored and
  // a 4 is refused.
  for (;;) {
    fmt::write(fmt::con, prompt, {});
    int32_t answer = v;  // a list-directed null answer keeps the value
    read_int(answer, how);
    if (answer >= lo && answer <= hi) {
      v = answer;
      return;
    }
    fmt::write(fmt::con, refusal, {});
  }
}

}  // namespace ask
