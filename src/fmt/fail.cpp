#include "fmt/fail.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fmt/channel.h"
#include "fmt/io.h"

namespace fmt {

namespace {

void say(const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = ::write(2, s.data() + done, s.size() - done);
    if (n <= 0) return;
    done += size_t(n);
  }
}

std::string where(const char* stmt, int32_t unit) {
  std::string s = "? ";
  s += stmt;
  s += "(UNIT=";
  s += unit == con ? "*" : unit == internal ? "INTERNAL" : std::to_string(unit);
  s += ",...\n";
  return s;
}

}  // namespace

void fail(const char* message, const char* stmt, int32_t unit) {
  close_all();
  say("? Run-time error in formatted input/output\n? " + std::string(message) + "\n" +
      where(stmt, unit));
  std::exit(255);
}

void fail_os(int err, const char* stmt, int32_t unit) {
  close_all();
  say("? System Error:\n? " + std::string(std::strerror(err)) + "\n" + where(stmt, unit));
  std::exit(255);
}

void stop(std::string_view message, int status) {
  flush_console();
  if (message.find_first_not_of(' ') != std::string_view::npos)
    say(std::string(message) + "\n");
  close_all();
  std::exit(status);
}

}  // namespace fmt
