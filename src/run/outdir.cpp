#include "run/outdir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "files/fail.h"
#include "files/whole.h"
#include "model/channels.h"

namespace {

// The directories this process made, in the order made; pairs on several
// threads make them.
std::mutex made_lock;
std::vector<std::string>& made() {
  static std::vector<std::string> dirs;
  return dirs;
}

// At the end, the deepest first; a directory that holds anything stays.
void remove_empty() {
  std::lock_guard<std::mutex> hold(made_lock);
  for (auto d = made().rbegin(); d != made().rend(); ++d) ::rmdir(d->c_str());
}

void note_made(const std::string& dir) {
  std::lock_guard<std::mutex> hold(made_lock);
  if (made().empty()) std::atexit(remove_empty);
  made().push_back(dir);
}

}  // namespace

void make_dirs(const std::string& dir) {
  if (dir.empty()) return;
  int err = 0;
  {
    // Made as files are: none once a signal is ending the run.
    fio::writing w;
    for (size_t at = dir.find('/', 1); !err; at = dir.find('/', at + 1)) {
      const std::string part = dir.substr(0, at);
      if (::mkdir(part.c_str(), 0777) == 0)
        note_made(part);
      else if (errno != EEXIST)
        err = errno;
      if (at == dir.npos) break;
    }
  }
  if (err) fio::fail_os(err, "OPEN", ch::result);
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) fio::fail_os(errno, "OPEN", ch::result);
  if (!S_ISDIR(st.st_mode)) fio::fail_os(ENOTDIR, "OPEN", ch::result);
}
