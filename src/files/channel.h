// File channels by number and the console. Each thread has channels of its
// own, and a console of its own once it attaches one; otherwise it shares
// the process's: standard output a record at a time, standard input for one
// thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "files/records.h"
#include "files/whole.h"

namespace fio {

// Open an existing file for reading, or a file to be created or replaced for
// writing, on a channel number. A failure is the runtime failure report of
// the OPEN. A file opened for writing is written under a temporary name and
// replaces the file of its name when it is closed without error; a file
// opened held waits after its close for commit_held, so that a group of
// files replaces its earlier files together or not at all.
inline constexpr bool held = true;
void open_in(int32_t unit, std::string_view name);
// An input opened to be read from its first line twice: rewind(unit) goes
// back to it without opening the file again, which a pipe, a FIFO or
// standard input would not allow (the lines before it are kept in memory).
void open_in_twice(int32_t unit, std::string_view name);
void rewind(int32_t unit);
void open_out(int32_t unit, std::string_view name, bool hold = false);
void close(int32_t unit);
void backspace(int32_t unit);  // step an input channel back by one line
// Every held file that has been closed replaces its earlier file. A failure
// is the runtime failure report of the CLOSE of its channel.
void commit_held();
// For work done on another thread than the one that decides when its files
// may replace their earlier ones: while this thread holds its outputs, every
// file it opens for writing is held, and so is every file it stages for a
// writer that takes a name (hold_staged). take_held hands the files it has
// closed held to any thread, which commits them together, or drops them
// (removing their temporary files) by discarding the group or letting it go.
struct held_group {
  struct files;
  std::unique_ptr<files> f;
  held_group();
  held_group(held_group&&) noexcept;
  held_group& operator=(held_group&&) noexcept;
  ~held_group();
};
void hold_outputs(bool on);
bool holding_outputs();
// A staged file (see whole.h) whose writer is done, held with this thread's
// closed files; a failure at its commit is reported under unit.
void hold_staged(int32_t unit, staged f);
held_group take_held();
void commit_held(held_group& g);
void discard_held(held_group& g);

// The channels of a run on this thread, from its start to its end however
// the run ends: while it lives the thread opens and closes its own channels,
// and whatever it still has open or held when it goes is dropped with it
// (temporary files removed, earlier files as they were, a device or a pipe
// given what was written to it). A thread without one has channels that
// live as long as it does.
struct channel_table;
class run_channels {
 public:
  run_channels();
  ~run_channels();
  run_channels(const run_channels&) = delete;
  run_channels& operator=(const run_channels&) = delete;

 private:
  std::unique_ptr<channel_table> own_;
  channel_table* outer_;
};

// Every open channel of this thread closed (a held file then waits in the
// held group).
void close_open();
// The normal end: every open file completed and closed, every held file
// committed, the console's output written out.
void close_all();

// Whether a file of that name exists (the name without its trailing blanks).
bool exists(std::string_view name);

// The seam for tests and for runs held in memory. A channel attached to a
// source or sink reads or writes it until the channel is closed; the object
// stays the caller's. The console reads and writes the objects attached to
// it, standard input and output when nullptr.
void attach(int32_t unit, source& in);
void attach(int32_t unit, sink& out);
void attach_console(source* in, sink* out);

// Files by name in memory instead of the file system: while attached, every
// name that open_in, open_out and exists meet is looked up here only, and a
// file written is stored under its name when it would replace its file.
struct memory_files {
  std::map<std::string, std::string, std::less<>> files;
};
void attach_files(memory_files* m);

// Renames that fail: while attached, the fail_at-th rename of a held group
// from the attach on (counting from 1, on disk or in memory) fails with err
// instead of taking place.
struct rename_faults {
  int32_t fail_at = 0;
  int err = 0;
  int32_t seen = 0;
};
void attach_renames(rename_faults* f);

// The next line for a read without branches: the end of the input, and any
// failure, end the run with the report of a READ under unit.
record next_line(source& src, int32_t unit);

source* in_channel(int32_t unit);  // nullptr when not open for reading
sink* out_channel(int32_t unit);   // nullptr when not open for writing
source& console_in();
sink& console_out();
// Standard output written out, before a read or a child process. A failure
// is the runtime failure report of a console WRITE.
void flush_console();

}  // namespace fio
