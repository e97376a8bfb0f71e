// How a run ends: the runtime failure report, stops, and the normal end.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace fmt {

// The runtime failure report: files closed, three lines on standard error,
// exit status 255. stmt is "READ", "WRITE", "OPEN", ...; unit is a channel
// number, con for the console, or internal for text held in memory.
constexpr int32_t internal = -2;
[[noreturn]] void fail(const char* message, const char* stmt, int32_t unit);
[[noreturn]] void fail_os(int err, const char* stmt, int32_t unit);

// A stop: the message (if any) on standard error, files closed, the status.
[[noreturn]] void stop(std::string_view message, int status);

// For tests and fuzzing: called with the exit status and the text meant for
// standard error, instead of ending the process. It must leave by throwing.
using end_hook = void (*)(int status, const std::string& text);
void set_end_hook(end_hook h);

}  // namespace fmt
