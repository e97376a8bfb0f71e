/*
 * Builds a closing text, closes the files, then hands exit status and text to one shared routine.
 * An installed hook gets both first; if it throws, nothing is written here and the process goes
 * on.
 */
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
    // A write may take only part of the text, so the loop resumes at done; on failure the rest is
    // dropped.
    ssize_t n = ::write(2, s.data() + done, s.size() - done);
    if (n <= 0) return;
    done += size_t(n);
  }
}

// READ on con gives "? READ(UNIT=*,..." and a newline.
std::string where(const char* stmt, int32_t unit) {
  std::string s = "? ";
  s += stmt;
  s += "(UNIT=";
  s += unit == con ? "*" : unit == internal ? "INTERNAL" : std::to_string(unit);
  s += ",...\n";
  return s;
}

end_hook hook = nullptr;

[[noreturn]] void end(int status, const std::string& text) {
  if (hook) hook(status, text);
  say(text);
  std::exit(status);
}

}  // namespace

void set_end_hook(end_hook h) { hook = h; }

void fail(const char* message, const char* stmt, int32_t unit) {
  close_all();
  end(255, "? Run-time error in formatted input/output\n? " + std::string(message) + "\n" +
               where(stmt, unit));
}

void fail_os(int err, const char* stmt, int32_t unit) {
  close_all();
  end(255, "? System Error:\n? " + std::string(std::strerror(err)) + "\n" + where(stmt, unit));
}

void stop(std::string_view message, int status) {
  flush_console();
  std::string text;
  // An empty or all-blank message leaves text empty, so say writes nothing.
  if (message.find_first_not_of(' ') != std::string_view::npos) text = std::string(message) + "\n";
  close_all();
  end(status, text);
}

}  // namespace fmt
