#include "files/fail.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "files/channel.h"
#include "files/io.h"
#include "format/messages.h"

namespace fio {

namespace {

std::string where(const char* stmt, int32_t unit) {
  std::string s = "? ";
  s += stmt;
  s += "(UNIT=";
  s += unit == con ? "*" : unit == internal ? "INTERNAL" : std::to_string(unit);
  s += ",...\n";
  return s;
}

std::atomic<void (*)()> before_text{nullptr};

[[noreturn]] void end(int status, const std::string& text) { throw run_end{status, text}; }

}  // namespace

void set_before_end_text(void (*f)()) { before_text.store(f); }

void before_end_text() {
  if (auto f = before_text.load()) f();
}

// A failure or a stop for a fault leaves its files to the run's channels,
// which drop what the run had not completed as the end unwinds to its top.
void fail(const char* message, const char* stmt, int32_t unit) {
  console_out().flush();
  end(255, "? " + std::string(msg::heading) + "\n? " + message + "\n" + where(stmt, unit));
}

void fail_os(int err, const char* stmt, int32_t unit) {
  console_out().flush();
  end(255, "? " + std::string(msg::system) + "\n? " + std::strerror(err) + "\n" + where(stmt, unit));
}

void end_run(int status, const std::string& text) {
  flush_console();
  if (status == 0) close_all();
  end(status, text);
}

void stop(std::string_view message, int status) {
  flush_console();
  std::string text;
  if (message.find_first_not_of(' ') != std::string_view::npos) text = std::string(message) + "\n";
  // A stop for a fault keeps no file it had begun: the run's channels drop
  // them on the way out.
  if (status == 0) close_all();
  end(status, text);
}

}  // namespace fio
