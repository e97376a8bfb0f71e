#include "plot/plot_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The mode a file created in place would get, or the one it has.
mode_t mode_for(const struct stat* existing) {
  if (existing) return existing->st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool fail(std::string& why, int err) {
  why = std::strerror(err);
  return false;
}

}  // namespace

bool open_plot_file(const std::string& name, plot_file& f, std::string& why) {
  f = plot_file{};
  f.target = name;
  // A link is written through, as opening it would: its target is replaced.
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char real[PATH_MAX];
    if (::realpath(name.c_str(), real)) f.target = real;
  }
  bool exists = ::stat(f.target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return fail(why, EISDIR);
  if (exists && ::access(f.target.c_str(), W_OK) != 0) return fail(why, errno);

  f.temp = f.target + ".XXXXXX";
  f.fd = ::mkstemp(f.temp.data());
  if (f.fd < 0) {
    int err = errno;
    f.temp.clear();
    return fail(why, err);
  }
  if (::fchmod(f.fd, mode_for(exists ? &st : nullptr)) != 0) {
    int err = errno;
    drop_plot_file(f);
    return fail(why, err);
  }
  return true;
}

bool keep_plot_file(plot_file& f, std::string& why) {
  int err = 0;
  if (::fsync(f.fd) != 0) err = errno;
  if (::close(f.fd) != 0 && err == 0) err = errno;
  f.fd = -1;
  if (err == 0 && ::rename(f.temp.c_str(), f.target.c_str()) != 0) err = errno;
  if (err != 0) {
    drop_plot_file(f);
    return fail(why, err);
  }
  f.temp.clear();
  return true;
}

void drop_plot_file(plot_file& f) {
  if (f.fd >= 0) ::close(f.fd);
  f.fd = -1;
  if (!f.temp.empty()) ::unlink(f.temp.c_str());
  f.temp.clear();
}
