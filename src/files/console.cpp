/*
 * Shows a prompt and flushes it so that it is seen before the wait; end of input there ends the
 * run.
 */
#include "files/console.h"

#include <string>

#include "files/channel.h"
#include "files/fail.h"
#include "files/io.h"

namespace fio {

void pause(std::string_view text) {
  std::string line = " ";
  line += text;
  if (!console_out().put(line.data(), int32_t(line.size()), true))
    fail_os(console_out().os_error(), "WRITE", con);
  flush_console();
  next_line(console_in(), con);
}

}  // namespace fio
