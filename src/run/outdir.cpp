#include "run/outdir.h"

#include <sys/stat.h>

#include <cerrno>

#include "fmt/fail.h"
#include "fmt/whole.h"
#include "tables/channels.h"

void make_dirs(const std::string& dir) {
  if (dir.empty()) return;
  int err = 0;
  {
    // Made as files are: none once a signal is ending the run.
    fmt::writing w;
    for (size_t at = dir.find('/', 1); !err; at = dir.find('/', at + 1)) {
      const std::string part = dir.substr(0, at);
      if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) err = errno;
      if (at == dir.npos) break;
    }
  }
  if (err) fmt::fail_os(err, "OPEN", ch::result);
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) fmt::fail_os(errno, "OPEN", ch::result);
  if (!S_ISDIR(st.st_mode)) fmt::fail_os(ENOTDIR, "OPEN", ch::result);
}
