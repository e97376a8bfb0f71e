#include "run/outdir.h"

#include <sys/stat.h>

#include <cerrno>

#include "fmt/fail.h"
#include "model/channels.h"

void make_dirs(const std::string& dir) {
  if (dir.empty()) return;
  for (size_t at = dir.find('/', 1);; at = dir.find('/', at + 1)) {
    const std::string part = dir.substr(0, at);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) fmt::fail_os(errno, "OPEN", ch::result);
    if (at == dir.npos) break;
  }
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) fmt::fail_os(errno, "OPEN", ch::result);
  if (!S_ISDIR(st.st_mode)) fmt::fail_os(ENOTDIR, "OPEN", ch::result);
}
