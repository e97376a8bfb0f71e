// Formatted statements: records flow one way, record -> fields -> items on
// input and items -> fields -> record on output.
#include "files/io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>
#include <string>

#include "files/channel.h"
#include "format/control.h"
#include "format/edit.h"
#include "files/fail.h"
#include "format/messages.h"

namespace fio {

namespace {

thread_local read_trace trace;

bool all_blank(const char* s, int32_t n) {
  for (int32_t i = 0; i < n; i++)
    if (s[i] != ' ') return false;
  return true;
}

// Longest output record: a Column heading of well over a million series,
// and a bound for a format that would repeat without end.
constexpr int32_t max_out = 64 << 20;

// Widths a descriptor takes when it is written without one.
void defaults(edit& e, const item& it) {
  if (e.w >= 0) return;
  switch (e.kind) {
    case 'A':
      e.w = it.len;
      break;
    case 'L':
      e.w = 2;
      break;
    case 'I':
      e.w = 12;
      break;
    case 'G':
      e.w = it.kind == ik::txt ? it.len : it.kind == ik::i32 ? 12 : it.kind == ik::lgl ? 2 : 15;
      e.d = 6;
      break;
    default:
      e.w = 15;
      e.d = 6;
  }
}

// What a data edit does with an item of a given kind.
enum class conv : uint8_t { integer, real, text, logical, bad };

conv conversion(char kind, ik item) {
  switch (kind) {
    case 'A':
      return item == ik::txt ? conv::text : conv::bad;
    case 'L':
      return item == ik::lgl ? conv::logical : conv::bad;
    case 'G':
      return item == ik::txt ? conv::text : item == ik::lgl ? conv::logical
             : item == ik::i32 ? conv::integer : conv::real;
    case 'I':
      return item == ik::i32 || item == ik::r32 ? conv::integer : conv::bad;
    default:
      return item == ik::i32 || item == ik::r32 ? conv::real : conv::bad;
  }
}

// The position after T, TL, TR or X: never before column 1, never past 32 bits.
int32_t moved(opc code, int32_t pos, int32_t n) {
  switch (code) {
    case opc::t:
      return n - 1;
    case opc::tl:
      return pos > n ? pos - n : 0;
    default:
      return pos > INT32_MAX - n ? INT32_MAX : pos + n;
  }
}

struct in_stmt final : record_ops {
  source* src;
  record rec;
  int32_t pos = 0;
  int32_t blanks = 0;  // numeric fields with nothing in them
  rs last = rs::ok;

  bool literal(const char*, int32_t n) override {
    pos = pos > INT32_MAX - n ? INT32_MAX : pos + n;
    return true;
  }
  void move(opc code, int32_t n) override { pos = moved(code, pos, n); }
  bool next_record() override {
    last = src->next(rec);
    pos = 0;
    return last == rs::ok;
  }

  // The next field of width w; numeric fields end at a comma.
  void field(int32_t w, bool numeric, const char*& s, int32_t& n) {
    int32_t avail = pos < rec.len ? rec.len - pos : 0;
    n = w < avail ? w : avail;
    s = rec.s + (pos < rec.len ? pos : rec.len);
    if (numeric && n > 0) {
      const void* comma = std::memchr(s, ',', size_t(n));
      if (comma) {
        n = int32_t(static_cast<const char*>(comma) - s);
        pos += n + 1;
        return;
      }
    }
    pos = pos > INT32_MAX - w ? INT32_MAX : pos + w;
  }

  // Elements j .. j+k-1 under one edit. Integers, the values of every decade
  // line, go straight to the field editor.
  const char* transfer_run(edit& e, const item& it, int32_t j, int32_t k) {
    if (it.kind == ik::i32 && conversion(e.kind, it.kind) == conv::integer) {
      int32_t* v = static_cast<int32_t*>(it.p) + j;
      const char* s;
      int32_t n;
      for (int32_t i = 0; i < k; i++) {
        field(e.w, true, s, n);
        if (!in_int(e, s, n, v[i])) return msg::numeric;
        if (v[i] == 0 && all_blank(s, n)) blanks++;
      }
      return nullptr;
    }
    for (const int32_t to = j + k; j < to;)
      if (const char* m = transfer(e, it, j++)) return m;
    return nullptr;
  }

  // Convert one field into element j of an item.
  const char* transfer(edit& e, const item& it, int32_t j) {
    defaults(e, it);
    const char* s;
    int32_t n;
    switch (conversion(e.kind, it.kind)) {
      case conv::integer: {
        field(e.w, true, s, n);
        int32_t v = 0;
        if (!in_int(e, s, n, v)) return msg::numeric;
        if (v == 0 && all_blank(s, n)) blanks++;
        if (it.kind == ik::i32) {
          static_cast<int32_t*>(it.p)[j] = v;
        } else {
          static_cast<float*>(it.p)[j] = float(v);
        }
        return nullptr;
      }
      case conv::real: {
        field(e.w, true, s, n);
        float f = 0.0f;
        if (!in_real(e, s, n, f)) return msg::numeric;
        if (f == 0.0f && all_blank(s, n)) blanks++;
        if (it.kind == ik::r32) {
          static_cast<float*>(it.p)[j] = f;
        } else {
          int32_t v;
          if (!integer_part(f, v)) return msg::numeric;
          static_cast<int32_t*>(it.p)[j] = v;
        }
        return nullptr;
      }
      case conv::text:
        field(e.w, false, s, n);
        in_text(e.w, s, n, static_cast<char*>(it.p) + size_t(j) * size_t(it.len), it.len);
        return nullptr;
      case conv::logical:
        field(e.w, false, s, n);
        static_cast<bool*>(it.p)[j] = in_logical(s, n);
        return nullptr;
      case conv::bad:
        break;
    }
    return msg::kind;
  }
};

// The output record: built in a buffer, written once.
struct out_stmt final : record_ops {
  sink* dst;
  std::string& buf;
  int32_t len = 0, pos = 0;
  bool ok = true;
  const char* err = nullptr;

  out_stmt(sink* d, std::string& b) : dst(d), buf(b) {}

  // Room for w characters at the position; the gap before it blank.
  char* room(int32_t w) {
    if (pos > max_out - w) {
      err = msg::out_long;
      return nullptr;
    }
    int32_t end = pos + w;
    if (size_t(end) > buf.size()) buf.resize(std::min(size_t(end) * 2, size_t(max_out)));
    if (pos > len) std::memset(&buf[size_t(len)], ' ', size_t(pos - len));
    char* at = &buf[size_t(pos)];
    pos = end;
    if (end > len) len = end;
    return at;
  }
  bool literal(const char* s, int32_t n) override {
    char* at = room(n);
    if (at && n > 0) std::memcpy(at, s, size_t(n));
    return at != nullptr;
  }
  void move(opc code, int32_t n) override { pos = moved(code, pos, n); }
  bool emit(bool end_line) {
    if (err) return false;
    if (!dst->put(buf.data(), len, end_line)) ok = false;
    len = pos = 0;
    return ok;
  }
  bool next_record() override { return emit(true); }

  const char* transfer(edit& e, const item& it, int32_t j) {
    defaults(e, it);
    conv c = conversion(e.kind, it.kind);
    if (c == conv::bad) return msg::kind;
    char* at = room(e.w);
    if (!at) return err;
    switch (c) {
      case conv::integer: {
        int32_t v = 0;
        if (it.kind == ik::i32) {
          v = static_cast<const int32_t*>(it.p)[j];
        } else if (!integer_part(static_cast<const float*>(it.p)[j], v)) {
          std::memset(at, '*', size_t(e.w));
          return nullptr;
        }
        out_int(e, v, at);
        break;
      }
      case conv::real: {
        float f = it.kind == ik::r32 ? static_cast<const float*>(it.p)[j]
                                     : float(static_cast<const int32_t*>(it.p)[j]);
        out_real(e, f, at);
        break;
      }
      case conv::text:
        out_text(e.w, static_cast<const char*>(it.p) + size_t(j) * size_t(it.len), it.len, at);
        break;
      case conv::logical:
        out_logical(e.w, static_cast<const bool*>(it.p)[j], at);
        break;
      case conv::bad:
        break;
    }
    return nullptr;
  }

  // Elements j .. j+k-1 under one edit. Reals, the bulk of every result row,
  // get their room at once and go straight to the field editor.
  const char* transfer_run(edit& e, const item& it, int32_t j, int32_t k) {
    if (it.kind == ik::r32 && e.w > 0 && conversion(e.kind, it.kind) == conv::real &&
        int64_t(e.w) * k <= max_out) {
      char* at = room(e.w * k);
      if (!at) return err;
      out_reals(e, static_cast<const float*>(it.p) + j, k, at);
      return nullptr;
    }
    for (const int32_t to = j + k; j < to;)
      if (const char* m = transfer(e, it, j++)) return m;
    return nullptr;
  }
};

// Runs the items of a statement through format control. Returns the failure
// message, or nullptr; a halt (no next record) sets halted.
template <typename stmt>
const char* drive(control& c, stmt& s, item_run list, bool& halted) {
  edit e{};
  for (const item& it : std::span<const item>(list.p, list.n)) {
    for (int32_t j = 0; j < it.n;) {
      step st = c.next(true, e);
      if (st == step::halt) {
        halted = true;
        return nullptr;
      }
      if (st == step::fail) return c.err;
      if (const char* m = s.transfer(e, it, j++)) return m;
      // A repeated edit over a run of elements, as in 300f11.6: the same
      // edit for each, without a round through format control.
      int32_t k = c.left < it.n - j ? c.left : it.n - j;
      if (k <= 0) continue;
      c.repeat(k);
      if (const char* m = s.transfer_run(e, it, j, k)) return m;
      j += k;
    }
  }
  step st = c.next(false, e);
  if (st == step::halt) halted = true;
  if (st == step::fail) return c.err;
  return nullptr;
}

result read_source(source* src, int32_t unit, const program& f, item_run list, int32_t h) {
  auto outcome_of = [&](int32_t o, const char* m, int os) -> result {
    trace.message = m;
    if ((o == error && (h & on_err)) || (o == eof && (h & on_end))) return {o, m};
    if (os) fail_os(os, "READ", unit);
    fail(m, "READ", unit);
  };
  trace = read_trace{};
  if (f.err) return outcome_of(error, f.err, 0);
  if (!src) return outcome_of(error, msg::not_read, 0);
  in_stmt s;
  s.src = src;
  bool halted = false;
  const char* m = nullptr;
  if (!s.next_record()) {
    halted = true;
  } else {
    control c(f, s, false);
    m = drive(c, s, list, halted);
  }
  // A line that never ends is no outcome for a branch to take: read as a
  // title line or as the end of a file, it would hide what the input is.
  if (s.last == rs::too_long) fail(msg::in_long, "READ", unit);
  if (m) return outcome_of(error, m, 0);
  if (halted) {
    if (s.last == rs::fail) return outcome_of(error, std::strerror(src->os_error()), src->os_error());
    return outcome_of(eof, msg::past_end, 0);
  }
  trace.blank_fields = s.blanks;
  trace.rest = s.pos < s.rec.len ? std::string_view(s.rec.s + s.pos, size_t(s.rec.len - s.pos))
                                 : std::string_view();
  return {};
}

}  // namespace

result read(int32_t unit, const program& f, items list, int32_t h) {
  if (unit == con) {
    flush_console();
    return read_source(&console_in(), con, f, {list.begin(), list.size()}, h);
  }
  return read_source(in_channel(unit), unit, f, {list.begin(), list.size()}, h);
}

namespace {
struct memory_source final : source {
  std::string_view rec;
  bool used = false;
  rs next(record& r) override {
    if (used) return rs::end;
    used = true;
    r.s = rec.data();
    r.len = rec.size() < size_t(INT32_MAX) ? int32_t(rec.size()) : INT32_MAX;
    return rs::ok;
  }
};
}  // namespace

result read_from(source& src, int32_t unit, const program& f, item_run list, int32_t h) {
  return read_source(&src, unit, f, list, h);
}

result read_internal(std::string_view rec, const program& f, item_run list, int32_t h) {
  memory_source m;
  m.rec = rec;
  return read_source(&m, internal, f, list, h);
}

result read_internal(std::string_view rec, const program& f, items list, int32_t h) {
  return read_internal(rec, f, item_run{list.begin(), list.size()}, h);
}

result write(int32_t unit, const program& f, item_run list) {
  sink* dst = unit == con ? &console_out() : out_channel(unit);
  if (!dst) fail(msg::not_written, "WRITE", unit);
  return write_to(*dst, unit, f, list);
}

result write(int32_t unit, const program& f, items list) {
  return write(unit, f, item_run{list.begin(), list.size()});
}

result write_to(sink& d, int32_t unit, const program& f, item_run list) {
  thread_local std::string buf(4096, ' ');
  sink* dst = &d;
  if (f.err) fail(f.err, "WRITE", unit);
  out_stmt s(dst, buf);
  control c(f, s, true);
  bool halted = false;
  const char* m = drive(c, s, list, halted);
  if (m) fail(m, "WRITE", unit);
  if (!halted) s.emit(!c.dollar);
  if (s.err) fail(s.err, "WRITE", unit);
  if (!s.ok) fail_os(dst->os_error(), "WRITE", unit);
  return {};
}

const read_trace& last_read() { return trace; }

}  // namespace fio
