#include "fmt/console.h"

#include <string>

#include "fmt/channel.h"
#include "fmt/fail.h"
#include "fmt/io.h"

namespace fmt {

void pause(std::string_view text) {
  std::string line = " ";
  line += text;
  if (!console_out().put(line.data(), int32_t(line.size()), true))
    fail_os(console_out().os_error(), "WRITE", con);
  flush_console();
  record r;
  rs got = console_in().next(r);
  if (got == rs::end) fail("Attempt to read past end of file", "READ", con);
  if (got == rs::fail) fail_os(console_in().os_error(), "READ", con);
}

}  // namespace fmt
