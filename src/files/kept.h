// Inputs that a run reads twice (every pair checked before any is worked):
// a pipe, a FIFO or a device gives its bytes once, so what the first reading
// took from it is kept under its name, and a later open of that name, on
// any thread, reads the kept bytes instead of the file.
#pragma once
#include <string>
#include <string_view>

namespace fio {

// While on, this thread keeps what it reads from inputs that are no regular
// files (a regular file is simply read again).
void keep_inputs(bool on);
bool keeping_inputs();

// The bytes of name as read so far, to append to while it is read; the
// text stays where it is for the run.
std::string& keep_input(std::string_view name);

// The kept bytes of name, or nullptr when none were kept.
const std::string* kept_input(std::string_view name);

// Whether name is a regular file, which a second open reads from its start
// without anything kept.
bool reads_again(const std::string& name);

}  // namespace fio
