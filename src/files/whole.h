// Whole files or none: a file is written under a temporary name in the
// directory of its final name, and renamed over that name only once it is
// complete. Until then any earlier file of that name stays as it was.
#pragma once
#include <signal.h>

#include <string>
#include <string_view>

#include "files/signals.h"

namespace fio {

// A file on its way to its name. It owns its temporary: one that was never
// committed is removed with the object, so that however a run ends, only
// the files it completed take their names.
struct staged {
  std::string temp;   // where the contents go meanwhile; empty when written in place
  std::string final;  // the name replaced at commit: a symbolic link's target
  int fd = -1;        // open for writing, on temp (or on final when in place)
  int slot = -1;      // entry in the table of temporary files
  // The file to write until the commit.
  const std::string& path() const { return temp.empty() ? final : temp; }

  staged() = default;
  staged(staged&& o) noexcept;
  staged& operator=(staged&& o) noexcept;
  ~staged();
};

// Prepare to write the file name. Returns 0 with f filled, or the errno that
// a plain open for writing would have met (EISDIR for a directory, the errno
// of an existing file that cannot be written). The temporary file is created
// exclusively with the mode a plain create gives (0666 less the umask). A
// name that is no regular file and not new (a device, a pipe) is written in
// place, as there is nothing there to keep.
//
// A writer that only takes a file name (a library) is given f.path(), and
// the caller commits or discards when that writer is done.
int stage(std::string_view name, staged& f);

// The file a write to name replaces: symbolic links followed to their
// target, as an open would, even when the target does not exist yet.
// Returns 0 with out set, or the errno of a link that cannot be followed.
int resolve(std::string name, std::string& out);

// Close f.fd if still open and rename the temporary file over the final
// name; 0 or the errno. After a failure the temporary file is still there,
// for discard.
int commit(staged& f);

// Close f.fd if open and remove the temporary file; the final name is left
// as it was.
void discard(staged& f);

// SIGINT, SIGTERM and SIGHUP blocked in this thread while it lives (and in
// every thread it starts meanwhile, which inherits them blocked).
struct signals_held {
  sigset_t old;
  signals_held();
  ~signals_held();
  signals_held(const signals_held&) = delete;
  signals_held& operator=(const signals_held&) = delete;
};


// The file that f's commit would replace, kept under a name of its own (a
// hard link beside it, in the table of temporary files) until the group
// that f belongs to is in place, so that it can be put back.
struct kept_file {
  bool renamed = false;  // f is renamed over its final name (not written in place)
  bool existed = false;  // the final name had a file; put back means removing it otherwise
  std::string link;      // its hard link; empty when none could be made
  int slot = -1;
};
void keep_earlier(const staged& f, kept_file& k);
// The earlier file back under f's final name (or none, as there was none),
// after f's commit; false when it could not be put back.
bool put_back(const staged& f, kept_file& k);
// The link let go once the group is in place.
void forget(kept_file& k);

// Remove every temporary file of the process. Safe in a signal handler and
// while other threads stage and commit.
void remove_temps() noexcept;

// A directory the run made for its files (made inside a writing stretch,
// as files are). remove_made_dirs removes, the last made first, those that
// are empty, so that a run that completed no file leaves none of them,
// however it ends; safe in a signal handler, after remove_temps. A run
// makes a few; past 64 of them the rest are left as they are.
void note_made_dir(const std::string& path);
void remove_made_dirs() noexcept;

}  // namespace fio
