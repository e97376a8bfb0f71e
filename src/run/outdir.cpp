#include "run/outdir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "files/fail.h"
#include "files/whole.h"
#include "model/channels.h"

namespace {

// At the end the empty ones go, the last made first.
void note_made(const std::string& dir) {
  static std::once_flag at_exit;
  std::call_once(at_exit, [] { std::atexit(fio::remove_made_dirs); });
  fio::note_made_dir(dir);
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
