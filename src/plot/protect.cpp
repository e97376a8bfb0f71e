/*
 * Keeps a list of files and matches names against it by device and inode, so a hard link or
 * another path to a listed file matches too.
 */
#include "plot/protect.h"

#include <sys/stat.h>

#include <vector>

namespace {

std::vector<file_id> protected_files;

}  // namespace

void protect_from_plots(const file_id* files, size_t n) {
  protected_files.assign(files, files + n);
}

bool protected_from_plots(const std::string& name) {
  struct stat st;
  // A name that stat cannot resolve, such as a new file's, counts as unprotected.
  if (::stat(name.c_str(), &st) != 0) return false;
  for (const file_id& f : protected_files)
    if (f.dev == uint64_t(st.st_dev) && f.ino == uint64_t(st.st_ino)) return true;
  return false;
}
