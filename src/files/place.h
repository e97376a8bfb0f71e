// Where a name leads, as a file: two names are one file when a write to
// either would replace the same file, whatever links and paths lead there.
#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>
#include <tuple>

namespace fio {

struct place {
  bool known = false;  // false: the name leads nowhere that can be told
  bool regular = true; // false: an existing file that is no regular file
  dev_t dev = 0;
  ino_t ino = 0;
  std::string rest;    // for a file still to be made: its path below the
                       // nearest directory that exists; empty for an existing file
  bool operator<(const place& o) const {
    return std::tie(dev, ino, rest) < std::tie(o.dev, o.ino, o.rest);
  }
};

// Symbolic links followed as a write follows them (fio::resolve), then the
// file itself when it exists, else the slot its creation would fill.
place place_of(std::string_view name);

inline bool same_file(const place& a, const place& b) {
  return a.known && b.known && a.dev == b.dev && a.ino == b.ino && a.rest == b.rest;
}

}  // namespace fio
