// File channels, the console and their buffers.
#include "fmt/channel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fmt/fail.h"
#include "fmt/mute.h"

namespace fmt {

namespace {

// Moves text lines between file descriptors and callers through 64 KiB buffers, kept in a fixed
// table indexed by unit number. An open call first closes whatever its unit held, then installs a
// reader or a writer; callers fetch it as a source or sink and call next or put. Written data
// reaches the descriptor only when a buffer fills or is drained, so a unit must be closed, and the
// console flushed, for its last records to appear. Standard input and output have buffers outside
// the table.
constexpr size_t chunk = 1 << 16;

// Carriage returns dropped, tabs expanded to the next multiple of the width.
void clean_append(std::string& line, const char* p, size_t n, int32_t tab) {
  // The stretches between carriage returns and tabs are copied whole.
  size_t i = 0;
  while (i < n) {
    size_t j = i;
    while (j < n && p[j] != '\r' && p[j] != '\t') j++;
    line.append(p + i, j - i);
    if (j == n) break;
    if (p[j] == '\t') {
      // The column is the length of the line built so far, so a tab expands correctly even when
      // the line spans two buffers. With width 8, a tab after 3 characters adds 5 blanks, and one
      // after 8 adds 8. The width must be positive, which tab_size ensures.
      size_t to = (line.size() / size_t(tab) + 1) * size_t(tab);
      line.append(to - line.size(), ' ');
    }
    i = j + 1;
  }
}

void hand_out(std::string& line, record& r) {
  if (line.size() > size_t(INT32_MAX)) line.resize(size_t(INT32_MAX));
  r.s = line.data();
  r.len = int32_t(line.size());
}

// Lines from a file descriptor. Keeps where the last line began, so that the
// channel can step back one line.
struct line_reader final : source {
  // Not closed by the destructor: close and close_all must close it before they drop the reader.
  int fd;
  std::unique_ptr<char[]> buf{new char[chunk]};
  size_t at = 0, have = 0;
  off_t base = 0;        // file offset of buf[0]
  off_t last_start = 0;  // where the line handed out last began
  bool eof = false;
  int err = 0;
  std::string line;
  int32_t tab;

  explicit line_reader(int f) : fd(f), tab(tab_size()) {}

  // Called only once the buffer is used up. False means end of input or an error, and err tells
  // them apart.
  bool fill() {
    base += off_t(have);
    at = have = 0;
    for (;;) {
      ssize_t n = ::read(fd, buf.get(), chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err = errno;
        return false;
      }
      if (n == 0) eof = true;
      have = size_t(n);
      return n > 0;
    }
  }

  rs next(record& r) override {
    line.clear();
    // Needs no care about a refill: fill moves the old have into base and zeroes at, which leaves
    // the sum unchanged.
    last_start = base + off_t(at);
    bool any = false;
    for (;;) {
      if (at == have && !fill()) {
        if (err) return rs::fail;
        // Input ending in a line feed yields no extra empty record: "a\n" is one record, "a\nb"
        // two.
        if (!any) return rs::end;
        break;  // a last line without a line feed
      }
      any = true;
      const char* p = buf.get() + at;
      size_t n = have - at;
      const char* nl = static_cast<const char*>(std::memchr(p, '\n', n));
      size_t take = nl ? size_t(nl - p) : n;
      clean_append(line, p, take, tab);
      at += take;
      if (nl) {
        at++;
        break;
      }
    }
    hand_out(line, r);
    return rs::ok;
  }

  void back() {
    off_t to = last_start;
    // The upper bound is inclusive, since a position just past the buffer is where the next fill
    // reads anyway. A line that began in an earlier buffer needs the seek; where that fails, as on
    // a pipe, the position stays. A second call without a read between them lands on the same
    // line.
    if (to >= base && to <= base + off_t(have)) {
      at = size_t(to - base);
    } else if (lseek(fd, to, SEEK_SET) == to) {
      base = to;
      at = have = 0;
    }
    eof = false;
  }

  int os_error() const override { return err; }
};

// Records into a file descriptor through a buffer.
struct line_writer final : sink {
  int fd;
  std::unique_ptr<char[]> buf{new char[chunk]};
  size_t have = 0;
  int err = 0;
  bool open = false;  // the last record was left open by "$"

  explicit line_writer(int f) : fd(f) {}

  // A write may take only part of the buffer, hence the loop. On failure the buffered data is
  // dropped and err stays set, which makes each later put fail.
  bool drain() {
    size_t done = 0;
    while (done < have) {
      ssize_t n = ::write(fd, buf.get() + done, have - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        err = errno;
        have = 0;
        return false;
      }
      done += size_t(n);
    }
    have = 0;
    return true;
  }
  bool append(const char* s, size_t n) {
    while (n > 0) {
      if (have == chunk && !drain()) return false;
      size_t k = chunk - have < n ? chunk - have : n;
      std::memcpy(buf.get() + have, s, k);
      have += k;
      s += k;
      n -= k;
    }
    return true;
  }
  bool put(const char* s, int32_t len, bool end_line) override {
    if (err) return false;
    if (!append(s, size_t(len))) return false;
    // An open record gets no line feed, so the next put continues the same line.
    open = !end_line;
    return !end_line || append("\n", 1);
  }
  // Closing a file completes a record left open.
  bool finish() {
    if (open && !err && !append("\n", 1)) return false;
    open = false;
    return err == 0 && drain();
  }
  int os_error() const override { return err; }
};

struct channel {
  std::unique_ptr<line_reader> in;
  std::unique_ptr<line_writer> out;
};

constexpr int32_t max_unit = 100;
channel units[max_unit];

channel* slot(int32_t unit) { return unit >= 0 && unit < max_unit ? &units[unit] : nullptr; }

line_reader& stdin_reader() {
  static line_reader r(0);
  return r;
}
line_writer& stdout_writer() {
  static line_writer w(1);
  return w;
}

std::string path(std::string_view name) { return std::string(name); }

// A name holding a NUL byte names no file: the system would see only the part
// before it, and a result name made from it could replace its own input.
bool nameable(std::string_view name) { return name.find('\0') == name.npos; }

}  // namespace

// For "a\n\nb" the records start at 0, 2 and 3. The last has no line feed, so at ends up at 5,
// past the size of 4, and the next call returns end.
rs memory_lines::next(record& r) {
  if (at >= text.size()) return rs::end;
  size_t nl = text.find('\n', at);
  size_t take = (nl == text.npos ? text.size() : nl) - at;
  line.clear();
  clean_append(line, text.data() + at, take, tab_size());
  at += take + 1;
  hand_out(line, r);
  return rs::ok;
}

int32_t tab_size() {
  const char* t = std::getenv("TABSIZE");
  if (!t || !*t) return 8;
  char* end;
  long v = std::strtol(t, &end, 10);
  // Trailing characters, zero, negative values and widths above 1000 all fall back to 8; "4" gives
  // 4, "4x" gives 8.
  return *end == 0 && v > 0 && v <= 1000 ? int32_t(v) : 8;
}

bool exists(std::string_view name) {
  if (!nameable(name)) return false;
  struct stat st;
  return ::stat(path(name).c_str(), &st) == 0;
}

void open_in(int32_t unit, std::string_view name) {
  channel* c = slot(unit);
  if (!c) fail("Unit number out of range", "OPEN", unit);
  // Closing first writes out buffered records, so a file just written on this unit can be read
  // back complete. It also means a failed open leaves the unit closed.
  close(unit);
  if (!nameable(name)) fail_os(ENOENT, "OPEN", unit);
  int fd = ::open(path(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail_os(errno, "OPEN", unit);
  struct stat st;
  // Opening a directory read-only succeeds, so it is refused here and not at the first read.
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    fail_os(EISDIR, "OPEN", unit);
  }
  c->in.reset(new line_reader(fd));
}

void open_out(int32_t unit, std::string_view name) {
  channel* c = slot(unit);
  if (!c) fail("Unit number out of range", "OPEN", unit);
  close(unit);
  if (!nameable(name)) fail_os(EINVAL, "OPEN", unit);
  int fd = ::open(path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) fail_os(errno, "OPEN", unit);
  c->out.reset(new line_writer(fd));
}

void close(int32_t unit) {
  channel* c = slot(unit);
  if (!c) return;
  if (c->in) {
    ::close(c->in->fd);
    c->in.reset();
  }
  if (c->out) {
    // Taken out of the table first, so the unit is already free when a failure is reported below.
    auto w = std::move(c->out);
    bool ok = w->finish();
    int err = w->err;
    // The descriptor is closed even after a failed finish, but the earlier error is the one
    // reported.
    if (::close(w->fd) != 0 && ok) {
      ok = false;
      err = errno;
    }
    if (!ok) fail_os(err, "CLOSE", unit);
  }
}

void close_all() {
  for (auto& c : units) {
    if (c.in) {
      ::close(c.in->fd);
      c.in.reset();
    }
    if (c.out) {
      c.out->finish();
      ::close(c.out->fd);
      c.out.reset();
    }
  }
  // Drained, not finished: a prompt left open on the console gets no line feed. Errors are not
  // reported here, unlike in close.
  stdout_writer().drain();
}

void backspace(int32_t unit) {
  channel* c = slot(unit);
  if (c && c->in) c->in->back();
}

source* in_channel(int32_t unit) {
  channel* c = slot(unit);
  return c ? c->in.get() : nullptr;
}

sink* out_channel(int32_t unit) {
  channel* c = slot(unit);
  return c ? c->out.get() : nullptr;
}

source& console_in() { return stdin_reader(); }
sink& console_out() {
  if (sink* m = muted_console()) return *m;
  return stdout_writer();
}
void flush_console() { stdout_writer().drain(); }

}  // namespace fmt
