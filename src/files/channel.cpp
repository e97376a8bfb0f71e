// The channel table of a thread, the console, and the life of a file from
// its open to the rename that makes it whole.
#include "files/channel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "files/fail.h"
#include "files/io.h"
#include "files/kept.h"
#include "format/messages.h"
#include "files/replay.h"
#include "files/whole.h"

namespace fio {

namespace {

// An output on its way to its name: a staged file, or a text for the files
// in memory.
struct output {
  std::string name;
  staged file;
  bool in_memory = false;
  std::string text;
};

struct channel {
  source* in = nullptr;
  std::unique_ptr<source> own_in;
  replay* again = nullptr;  // own_in, when opened to be read twice
  int in_fd = -1;
  sink* out = nullptr;
  std::unique_ptr<sink> own_out;
  bool named = false;  // out is a file (or a file in memory), not an attached sink
  bool hold = false;
  output dest;
};

constexpr int32_t max_unit = 100;
using held_list = std::vector<std::pair<int32_t, output>>;
thread_local bool hold_all = false;  // every output of this thread held
thread_local memory_files* in_memory = nullptr;
thread_local rename_faults* faults = nullptr;
thread_local source* con_in = nullptr;
thread_local sink* con_out = nullptr;


// The process's own console, shared by every thread that has none attached:
// its output is written by one thread at a time, a record at a time.
struct shared_sink final : sink {
  fd_sink out{1};
  mutable std::mutex m;
  // Writes that may wait for a slow reader, which the signal path lets end
  // before its own line.
  bool put(const char* s, int32_t len, bool end_line) override {
    speaking now;
    std::lock_guard<std::mutex> hold(m);
    return out.put(s, len, end_line);
  }
  bool flush() override {
    speaking now;
    std::lock_guard<std::mutex> hold(m);
    return out.flush();
  }
  bool finish() override {
    speaking now;
    std::lock_guard<std::mutex> hold(m);
    return out.finish();
  }
  int os_error() const override {
    std::lock_guard<std::mutex> hold(m);
    return out.err;
  }
};

fd_records& stdin_lines() {
  static fd_records r(0);
  return r;
}
shared_sink& stdout_sink() {
  static shared_sink w;
  return w;
}

// A name holding a NUL byte names no file: the system would see only the part
// before it, and a result name made from it could replace its own input.
bool nameable(std::string_view name) { return name.find('\0') == name.npos; }

void close_in(channel& c) {
  if (c.in_fd >= 0) ::close(c.in_fd);
  c.in_fd = -1;
  c.in = nullptr;
  c.again = nullptr;
  c.own_in.reset();
}

}  // namespace

// What a thread's run has open and what it has closed held. Whatever is
// still here when the table goes is dropped: each temporary file goes with
// its output's object, and a device or a pipe written in place is given
// what was written to it.
struct channel_table {
  channel units[max_unit];
  held_list closed_held;  // awaiting commit_held
  channel_table() = default;
  channel_table(const channel_table&) = delete;
  channel_table& operator=(const channel_table&) = delete;
  ~channel_table() {
    for (channel& c : units) {
      close_in(c);
      if (c.out && c.named && !c.dest.in_memory && c.dest.file.temp.empty()) c.out->finish();
    }
  }
};

namespace {

thread_local channel_table* current = nullptr;

// The table of the innermost run_channels, or the thread's own.
channel_table& current_table() {
  if (!current) {
    thread_local channel_table own;
    current = &own;
  }
  return *current;
}

channel* slot(int32_t unit) {
  return unit >= 0 && unit < max_unit ? &current_table().units[unit] : nullptr;
}

// The output to its name; 0 or the errno of the rename.
int place(output& o) {
  if (!o.in_memory) return commit(o.file);
  in_memory->files[o.name] = std::move(o.text);
  return 0;
}

void drop(output& o) {
  if (!o.in_memory) discard(o.file);
}

}  // namespace

bool exists(std::string_view name) {
  if (!nameable(name)) return false;
  if (in_memory) return in_memory->files.find(name) != in_memory->files.end();
  struct stat st;
  return ::stat(std::string(name).c_str(), &st) == 0;
}

void open_in(int32_t unit, std::string_view name) {
  channel* c = slot(unit);
  if (!c) fail(msg::unit_range, "OPEN", unit);
  close(unit);
  if (!nameable(name)) fail_os(ENOENT, "OPEN", unit);
  if (in_memory) {
    auto f = in_memory->files.find(name);
    if (f == in_memory->files.end()) fail_os(ENOENT, "OPEN", unit);
    c->own_in = std::make_unique<memory_records>(f->second);
    c->in = c->own_in.get();
    return;
  }
  // A pipe read before in the run is read from what it gave then.
  if (const std::string* k = kept_input(name)) {
    c->own_in = std::make_unique<memory_records>(*k);
    c->in = c->own_in.get();
    return;
  }
  int fd = ::open(std::string(name).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail_os(errno, "OPEN", unit);
  struct stat st;
  const bool known = fstat(fd, &st) == 0;
  if (known && S_ISDIR(st.st_mode)) {
    ::close(fd);
    fail_os(EISDIR, "OPEN", unit);
  }
  c->in_fd = fd;
  auto lines = std::make_unique<fd_records>(fd);
  if (keeping_inputs() && !(known && S_ISREG(st.st_mode))) lines->copy = &keep_input(name);
  c->own_in = std::move(lines);
  c->in = c->own_in.get();
}

void open_in_twice(int32_t unit, std::string_view name) {
  open_in(unit, name);
  channel& c = *slot(unit);
  auto r = std::make_unique<replay>(std::move(c.own_in));
  c.again = r.get();
  c.own_in = std::move(r);
  c.in = c.own_in.get();
}

void rewind(int32_t unit) {
  channel* c = slot(unit);
  if (c && c->again) c->again->rewind();
}

void open_out(int32_t unit, std::string_view name, bool hold) {
  channel* c = slot(unit);
  if (!c) fail(msg::unit_range, "OPEN", unit);
  close(unit);
  if (!nameable(name)) fail_os(EINVAL, "OPEN", unit);
  output o;
  o.name = std::string(name);
  if (in_memory) {
    o.in_memory = true;
    c->own_out = std::make_unique<memory_sink>();
  } else {
    if (int e = stage(name, o.file)) fail_os(e, "OPEN", unit);
    auto to = std::make_unique<fd_sink>(o.file.fd);
    to->file_writes = !o.file.temp.empty();
    c->own_out = std::move(to);
  }
  c->out = c->own_out.get();
  c->named = true;
  c->hold = hold || hold_all;
  c->dest = std::move(o);
}

void close(int32_t unit) {
  channel* c = slot(unit);
  if (!c) return;
  close_in(*c);
  if (!c->out) return;
  sink* out = c->out;
  auto own = std::move(c->own_out);
  output o = std::move(c->dest);
  bool named = c->named, hold = c->hold;
  *c = channel{};
  bool ok = out->finish();
  int err = out->os_error();
  if (!named) {
    if (!ok) fail_os(err, "CLOSE", unit);
    return;
  }
  if (o.in_memory) o.text = std::move(static_cast<memory_sink&>(*own).text);
  if (o.file.fd >= 0 && ::close(o.file.fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  o.file.fd = -1;
  if (ok && hold) {
    current_table().closed_held.emplace_back(unit, std::move(o));
    return;
  }
  if (ok) err = place(o);
  if (ok && err == 0) return;
  drop(o);
  fail_os(err, "CLOSE", unit);
}

namespace {

// An output's earlier file, kept until its group is in place.
struct earlier {
  kept_file file;                    // on disk
  std::optional<std::string> text;   // in memory: its text, when there was one
};

void keep(const output& o, earlier& e) {
  if (!o.in_memory) return keep_earlier(o.file, e.file);
  auto at = in_memory->files.find(o.name);
  if (at != in_memory->files.end()) e.text = at->second;
}

// The output's rename, or the failure the seam asks for in its place.
int rename_in(output& o) {
  if (faults && ++faults->seen == faults->fail_at) return faults->err;
  return place(o);
}

// The earlier file back in the place of the new one.
void restore(output& o, earlier& e) {
  if (!o.in_memory) {
    put_back(o.file, e.file);
    return;
  }
  if (e.text)
    in_memory->files[o.name] = std::move(*e.text);
  else
    in_memory->files.erase(o.name);
}

// Replaces the earlier files of the group together, or none of them: each
// earlier file is kept (a hard link) until the last rename is done, and
// those already replaced are put back when one fails. The signal path waits
// for the whole group.
void commit_list(held_list group) {
  int err = 0;
  size_t failed = 0;
  {
    writing whole_group;
    // A directory that has come to stand at one of the names since its open
    // would stop the group halfway: look first, replace after.
    for (size_t i = 0; i < group.size() && !err; i++) {
      const output& o = group[i].second;
      struct stat st;
      if (o.in_memory || ::stat(o.file.final.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
      err = EISDIR;
      failed = i;
    }
    std::vector<earlier> kept(err ? 0 : group.size());
    for (size_t i = 0; i < kept.size(); i++) keep(group[i].second, kept[i]);
    for (size_t i = 0; i < kept.size() && !err; i++) {
      if ((err = rename_in(group[i].second)) == 0) continue;
      failed = i;
      for (size_t j = i; j-- > 0;) restore(group[j].second, kept[j]);
    }
    for (earlier& e : kept) forget(e.file);
    if (err)
      for (size_t j = failed; j < group.size(); j++) drop(group[j].second);
  }
  if (err) fail_os(err, "CLOSE", group[failed].first);
}

void drop_list(held_list& group) {
  for (auto& h : group) drop(h.second);
  group.clear();
}

}  // namespace

struct held_group::files {
  held_list list;
};

held_group::held_group() : f(std::make_unique<files>()) {}
held_group::held_group(held_group&&) noexcept = default;
held_group& held_group::operator=(held_group&& o) noexcept {
  if (f) drop_list(f->list);
  f = std::move(o.f);
  return *this;
}
held_group::~held_group() {
  if (f) drop_list(f->list);
}

void hold_outputs(bool on) { hold_all = on; }
bool holding_outputs() { return hold_all; }

void hold_staged(int32_t unit, staged f) {
  output o;
  o.name = f.final;
  o.file = std::move(f);
  current_table().closed_held.emplace_back(unit, std::move(o));
}

held_group take_held() {
  held_group g;
  held_list& closed = current_table().closed_held;
  g.f->list = std::move(closed);
  closed.clear();
  return g;
}

void commit_held(held_group& g) {
  held_list group = std::move(g.f->list);
  g.f->list.clear();
  commit_list(std::move(group));
}

void discard_held(held_group& g) { drop_list(g.f->list); }

void commit_held() {
  held_list& closed = current_table().closed_held;
  held_list group = std::move(closed);
  closed.clear();
  commit_list(std::move(group));
}

void close_open() {
  for (int32_t unit = 0; unit < max_unit; unit++) close(unit);
}

void close_all() {
  close_open();
  commit_held();
  flush_console();
}

run_channels::run_channels() : own_(std::make_unique<channel_table>()), outer_(current) {
  current = own_.get();
}

run_channels::~run_channels() {
  current = outer_;
  own_.reset();
}

void backspace(int32_t unit) {
  channel* c = slot(unit);
  if (c && c->in) c->in->back();
}

void attach(int32_t unit, source& in) {
  channel* c = slot(unit);
  if (!c) fail(msg::unit_range, "OPEN", unit);
  close(unit);
  c->in = &in;
}

void attach(int32_t unit, sink& out) {
  channel* c = slot(unit);
  if (!c) fail(msg::unit_range, "OPEN", unit);
  close(unit);
  c->out = &out;
}

void attach_console(source* in, sink* out) {
  con_in = in;
  con_out = out;
}

void attach_files(memory_files* m) { in_memory = m; }

void attach_renames(rename_faults* f) { faults = f; }

record next_line(source& src, int32_t unit) {
  record r;
  switch (src.next(r)) {
    case rs::ok:
      return r;
    case rs::end:
      fail(msg::past_end, "READ", unit);
    case rs::fail:
      fail_os(src.os_error(), "READ", unit);
    case rs::too_long:
      break;
  }
  fail(msg::in_long, "READ", unit);
}

source* in_channel(int32_t unit) {
  channel* c = slot(unit);
  return c ? c->in : nullptr;
}

sink* out_channel(int32_t unit) {
  channel* c = slot(unit);
  return c ? c->out : nullptr;
}

source& console_in() { return con_in ? *con_in : stdin_lines(); }

sink& console_out() {
  if (con_out) return *con_out;
  return stdout_sink();
}

void flush_console() {
  sink& s = console_out();
  if (!s.flush()) fail_os(s.os_error(), "WRITE", con);
}

}  // namespace fio
