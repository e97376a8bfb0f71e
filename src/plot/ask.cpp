/*
 * Asks for numbers through fio: the change functions show the current value and read the answer
 * straight into it, unchecked, while in_range asks until an answer fits.
 */
#include "plot/ask.h"

#include <cstring>

#include "files/io.h"

namespace ask {

namespace {

void read_int(int32_t& v, as how) {
  if (how == as::list)
    fio::ld_read({fio::it(v)});
  else
    fio::read(fio::con, fio::fixed<"(i4)">(), {fio::it(v)});
}

}  // namespace

void blank_line() { fio::ld_write({}); }

void to_prompt() { fio::write(fio::con, fio::fixed<"(13x,'to > ',$)">(), {}); }

void change_real(const char* text, float& v) {
  fio::ld_write({fio::txt(text, int32_t(std::strlen(text))), fio::it(v)});
  to_prompt();
  fio::ld_read({fio::it(v)});
}

void change_count(const fio::program& f, int32_t& v, as how) {
  fio::write(fio::con, f, {fio::it(v)});
  to_prompt();
  read_int(v, how);
}

void in_range(const fio::program& prompt, int32_t& v, as how, int32_t lo, int32_t hi,
              const fio::program& refusal) {
  for (;;) {
    fio::write(fio::con, prompt, {});
    // Copied afresh each round, so a null answer falls back to v and not to an answer just
    // refused.
    int32_t answer = v;  // a list-directed null answer keeps the value
    read_int(answer, how);
    // A kept value is checked too: with v at 0 and a range of 1..3, a null answer is refused.
    if (answer >= lo && answer <= hi) {
      v = answer;
      return;
    }
    fio::write(fio::con, refusal, {});
  }
}

}  // namespace ask
