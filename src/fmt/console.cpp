/*
 * Writes a prompt and flushes it before blocking on the read; end of input there ends the run.
 */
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
  next_line(console_in(), con);
}

}  // namespace fmt
