#include "files/records.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "files/whole.h"

namespace fio {

namespace {

constexpr size_t chunk = 1 << 16;

}  // namespace

int32_t tab_size() {
  const char* t = std::getenv("TABSIZE");
  if (!t || !*t) return 8;
  char* end;
  long v = std::strtol(t, &end, 10);
  return *end == 0 && v > 0 && v <= 1000 ? int32_t(v) : 8;
}

line_builder::line_builder() : tab(tab_size()) {}

// Shortens n to what still fits, growing the buffer for it.
bool line_builder::room(size_t& n) {
  if (n > max_record - len) n = max_record - len;
  if (n == 0) return false;
  if (len + n > cap) {
    size_t to = cap * 2 > len + n ? cap * 2 : len + n;
    if (to < 256) to = 256;
    if (to > max_record) to = max_record;
    std::unique_ptr<char[]> grown(new char[to]);
    if (len) std::memcpy(grown.get(), buf.get(), len);
    buf = std::move(grown);
    cap = to;
  }
  return true;
}

void line_builder::append(const char* p, size_t n) {
  if (!room(n)) return;
  std::memcpy(buf.get() + len, p, n);
  len += n;
}

void line_builder::blanks(size_t n) {
  if (!room(n)) return;
  std::memset(buf.get() + len, ' ', n);
  len += n;
}

bool line_builder::add(const char* p, size_t n) {
  seen += n;
  if (seen > max_line) return false;
  // The stretches between carriage returns and tabs are copied whole; once
  // the record is full the rest is only counted.
  size_t i = 0;
  while (i < n && len < max_record) {
    size_t j = i;
    while (j < n && p[j] != '\r' && p[j] != '\t') j++;
    append(p + i, j - i);
    if (j == n) break;
    if (p[j] == '\t') blanks((len / size_t(tab) + 1) * size_t(tab) - len);
    i = j + 1;
  }
  return true;
}

void line_builder::hand_out(record& r) const {
  r.s = buf ? buf.get() : "";
  r.len = int32_t(len);
}

namespace {

// A UTF-8 byte-order mark before the first line of an input, which no line
// of the input shows.
constexpr char byte_order_mark[] = "\xEF\xBB\xBF";

// Whether the text can still become, or is, the start of a byte-order mark.
bool mark_so_far(const char* p, size_t n) {
  return std::memcmp(p, byte_order_mark, n < 3 ? n : 3) == 0;
}

}  // namespace

rs memory_records::next(record& r) {
  if (at == 0 && text.size() >= 3 && mark_so_far(text.data(), 3)) at = 3;
  if (at >= text.size()) return rs::end;
  last = at;
  size_t nl = text.find('\n', at);
  size_t take = (nl == text.npos ? text.size() : nl) - at;
  line.clear();
  if (!line.add(text.data() + at, take)) return rs::too_long;
  at += take + 1;
  line.hand_out(r);
  lines++;
  return rs::ok;
}

bool memory_sink::put(const char* s, int32_t len, bool end_line) {
  text.append(s, size_t(len));
  if (end_line) text += '\n';
  open = !end_line;
  return true;
}

bool memory_sink::finish() {
  if (open) text += '\n';
  open = false;
  return true;
}

fd_records::fd_records(int f) : fd(f), buf(new char[chunk]) {}

bool fd_records::fill() {
  at = have = 0;
  for (;;) {
    ssize_t n = ::read(fd, buf.get(), chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      return false;
    }
    have = size_t(n);
    if (copy) copy->append(buf.get(), have);
    return n > 0;
  }
}

// Reads only while what came is the start of a mark, so that a console's
// first short line is not waited on.
void fd_records::start() {
  started = true;
  while (have < 3 && mark_so_far(buf.get(), have)) {
    ssize_t n = ::read(fd, buf.get() + have, chunk - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      return;
    }
    if (n == 0) break;
    if (copy) copy->append(buf.get() + have, size_t(n));
    have += size_t(n);
  }
  if (have >= 3 && mark_so_far(buf.get(), 3)) at = 3;
}

rs fd_records::next(record& r) {
  if (again) {
    again = false;
    line.hand_out(r);
    lines++;
    return rs::ok;
  }
  last_ok = false;
  if (!started) {
    start();
    if (err) return rs::fail;
  }
  line.clear();
  bool any = false;
  for (;;) {
    if (at == have && !fill()) {
      if (err) return rs::fail;
      if (!any) return rs::end;
      break;  // a last line without a line feed
    }
    any = true;
    const char* p = buf.get() + at;
    size_t n = have - at;
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', n));
    size_t take = nl ? size_t(nl - p) : n;
    if (!line.add(p, take)) return rs::too_long;
    at += take;
    if (nl) {
      at++;
      break;
    }
  }
  line.hand_out(r);
  lines++;
  last_ok = true;
  return rs::ok;
}

void fd_records::back() {
  // The line handed out again counts again.
  if (last_ok && lines > 0) lines--;
  again = last_ok;
}

fd_sink::fd_sink(int f) : fd(f), buf(new char[chunk]) {}

bool fd_sink::flush() {
  std::optional<writing> w;
  if (file_writes && have > 0) w.emplace();
  size_t done = 0;
  while (done < have && !err) {
    ssize_t n = ::write(fd, buf.get() + done, have - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    else done += size_t(n);
  }
  have = 0;
  return err == 0;
}

bool fd_sink::append(const char* s, size_t n) {
  while (n > 0) {
    if (have == chunk && !flush()) return false;
    size_t k = chunk - have < n ? chunk - have : n;
    std::memcpy(buf.get() + have, s, k);
    have += k;
    s += k;
    n -= k;
  }
  return true;
}

bool fd_sink::put(const char* s, int32_t len, bool end_line) {
  if (err) return false;
  if (!append(s, size_t(len))) return false;
  open = !end_line;
  return !end_line || append("\n", 1);
}

bool fd_sink::finish() {
  if (open && !err && !append("\n", 1)) return false;
  open = false;
  return flush();
}

}  // namespace fio
