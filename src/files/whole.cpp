// Temporary files beside their final names, and the table of them that a
// signal handler empties.
#include "files/whole.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

namespace fio {

namespace {

// The table is fixed, so that a signal handler can walk it without locks or
// allocation. Far more entries than files a run has open at once.
constexpr int max_temps = 256;
constexpr size_t max_path = 4096;

// An entry is filled while being taken and emptied by the one that takes it
// back; a signal handler takes only live ones.
enum : int { unused, filling, live, removing };

struct entry {
  std::atomic<int> state{unused};
  char path[max_path];
};

entry temps[max_temps];
std::atomic<unsigned> serial{0};

static_assert(std::atomic<int>::is_always_lock_free);

int enter(const std::string& path) {
  if (path.size() >= max_path) return -1;
  for (int i = 0; i < max_temps; i++) {
    int want = unused;
    if (!temps[i].state.compare_exchange_strong(want, filling)) continue;
    std::memcpy(temps[i].path, path.c_str(), path.size() + 1);
    temps[i].state.store(live);
    return i;
  }
  return -1;
}

void leave(int i) {
  int want = live;
  // Taken by a signal handler, which is ending the process: wait for it.
  while (!temps[i].state.compare_exchange_strong(want, unused)) {
    want = live;
    ::pause();
  }
}

}  // namespace

int resolve(std::string name, std::string& out) {
  for (int hops = 0; hops < 40; hops++) {
    struct stat st;
    if (::lstat(name.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      out = name;
      return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
      out = name;
      return 0;
    }
    char to[PATH_MAX];
    ssize_t n = ::readlink(name.c_str(), to, sizeof to);
    if (n < 0) return errno;
    if (size_t(n) == sizeof to) return ENAMETOOLONG;
    size_t slash = name.rfind('/');
    if (to[0] == '/' || slash == name.npos)
      name.assign(to, size_t(n));
    else
      name = name.substr(0, slash + 1) + std::string(to, size_t(n));
  }
  return ELOOP;
}

namespace {

// What a plain open for writing would say about the final name, before
// anything is created. in_place is set for a name that is neither new nor
// a regular file.
int check(const std::string& final, bool& in_place) {
  in_place = false;
  struct stat st;
  if (::stat(final.c_str(), &st) != 0) {
    if (errno != ENOENT) return errno;
    return !final.empty() && final.back() == '/' ? EISDIR : 0;
  }
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) {
    in_place = true;
    return 0;
  }
  int fd = ::open(final.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

// A name beside final's for a file of this process: "." + its base name +
// ".tmp-PID-N", entered in the table before it exists.
std::string temp_name(const std::string& final) {
  size_t slash = final.rfind('/');
  std::string dir = slash == final.npos ? "" : final.substr(0, slash + 1);
  std::string base = final.substr(dir.size()).substr(0, 200);
  return dir + "." + base + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
}

}  // namespace

signals_held::signals_held() {
  sigset_t s;
  sigemptyset(&s);
  sigaddset(&s, SIGINT);
  sigaddset(&s, SIGTERM);
  sigaddset(&s, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &s, &old);
}

signals_held::~signals_held() { pthread_sigmask(SIG_SETMASK, &old, nullptr); }

staged::staged(staged&& o) noexcept
    : temp(std::move(o.temp)), final(std::move(o.final)), fd(o.fd), slot(o.slot) {
  o.temp.clear();
  o.fd = -1;
  o.slot = -1;
}

staged& staged::operator=(staged&& o) noexcept {
  if (this == &o) return *this;
  discard(*this);
  temp = std::move(o.temp);
  final = std::move(o.final);
  fd = o.fd;
  slot = o.slot;
  o.temp.clear();
  o.fd = -1;
  o.slot = -1;
  return *this;
}

staged::~staged() { discard(*this); }

int stage(std::string_view name, staged& f) {
  f = staged{};
  if (name.empty()) return ENOENT;
  if (int e = resolve(std::string(name), f.final)) return e;
  bool in_place;
  if (int e = check(f.final, in_place)) return e;
  if (in_place) {
    f.fd = ::open(f.final.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return f.fd < 0 ? errno : 0;
  }
  writing w;
  for (;;) {
    f.temp = temp_name(f.final);
    // In the table before it exists, so that no signal can leave it behind.
    f.slot = enter(f.temp);
    if (f.slot < 0) return EMFILE;
    f.fd = ::open(f.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (f.fd >= 0) return 0;
    int e = errno;
    leave(f.slot);
    f.slot = -1;
    if (e != EEXIST) {
      f.temp.clear();
      return e;
    }
  }
}

int commit(staged& f) {
  if (f.fd >= 0 && ::close(f.fd) != 0) {
    f.fd = -1;
    return errno;
  }
  f.fd = -1;
  if (f.temp.empty()) return 0;
  writing w;
  if (::rename(f.temp.c_str(), f.final.c_str()) != 0) return errno;
  leave(f.slot);
  f.slot = -1;
  f.temp.clear();
  return 0;
}

void discard(staged& f) {
  if (f.fd >= 0) ::close(f.fd);
  f.fd = -1;
  if (f.temp.empty()) return;
  ::unlink(f.temp.c_str());
  leave(f.slot);
  f.slot = -1;
  f.temp.clear();
}

void keep_earlier(const staged& f, kept_file& k) {
  k = kept_file{};
  // Written in place (a device, a pipe): nothing is replaced, nothing to keep.
  if (f.temp.empty()) return;
  k.renamed = true;
  struct stat st;
  if (::lstat(f.final.c_str(), &st) != 0) return;
  k.existed = true;
  if (!S_ISREG(st.st_mode)) return;
  writing w;
  for (;;) {
    k.link = temp_name(f.final);
    k.slot = enter(k.link);
    if (k.slot < 0) break;
    if (::link(f.final.c_str(), k.link.c_str()) == 0) return;
    const int e = errno;
    leave(k.slot);
    k.slot = -1;
    // Without a link (a file system that has none) the file cannot be put
    // back: its group is replaced as before, one rename after another.
    if (e != EEXIST) break;
  }
  k.link.clear();
}

bool put_back(const staged& f, kept_file& k) {
  if (!k.renamed) return true;
  writing w;
  if (!k.existed) return ::unlink(f.final.c_str()) == 0;
  if (k.link.empty() || ::rename(k.link.c_str(), f.final.c_str()) != 0) return false;
  leave(k.slot);
  k.slot = -1;
  k.link.clear();
  return true;
}

void forget(kept_file& k) {
  if (k.link.empty()) return;
  ::unlink(k.link.c_str());
  leave(k.slot);
  k.slot = -1;
  k.link.clear();
}

namespace {

constexpr int max_dirs = 64;
char made_dirs[max_dirs][max_path];
std::atomic<int> dirs_made{0};
std::mutex made_lock;  // pairs on several threads make directories

}  // namespace

void note_made_dir(const std::string& path) {
  std::lock_guard<std::mutex> hold(made_lock);
  const int at = dirs_made.load();
  if (at >= max_dirs || path.size() >= max_path) return;
  std::memcpy(made_dirs[at], path.c_str(), path.size() + 1);
  // Counted once whole, for the signal path that reads it.
  dirs_made.store(at + 1);
}

void remove_made_dirs() noexcept {
  for (int i = dirs_made.load(); i-- > 0;) ::rmdir(made_dirs[i]);
}

void remove_temps() noexcept {
  for (entry& e : temps) {
    int want = live;
    if (e.state.compare_exchange_strong(want, removing)) ::unlink(e.path);
  }
}

}  // namespace fio
