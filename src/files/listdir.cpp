// List-directed console reads and writes: values in free form.
#include <cstring>
#include <span>
#include <string>

#include "files/channel.h"
#include "format/edit.h"
#include "files/fail.h"
#include "files/io.h"
#include "format/messages.h"

namespace fio {

namespace {

bool separator(char c) { return c == ' ' || c == ',' || c == '/'; }

// Reads value tokens across lines: blanks and commas separate, a line end is
// a blank, "/" ends the read, two commas in a row give a null value.
struct tokens {
  source& src;
  int32_t unit;
  record rec;
  int32_t pos = 0;
  bool have = false;    // a line is at hand
  bool comma = true;    // no value since the last comma (or the start)
  bool slash = false;
  int32_t repeat = 0;   // values left of an r*v
  std::string value;    // of the r*v, or the token just read
  bool null_rep = false;

  tokens(source& s, int32_t u) : src(s), unit(u) {}

  // The next value: false for a null value (item unchanged). Ends the run on
  // end of input.
  bool next(std::string& out) {
    if (repeat > 0) {
      repeat--;
      out = value;
      return !null_rep;
    }
    for (;;) {
      if (!have) {
        if (unit == con) flush_console();
        rec = next_line(src, unit);
        have = true;
        pos = 0;
      }
      while (pos < rec.len && rec.s[pos] == ' ') pos++;
      if (pos >= rec.len) {
        have = false;
        continue;
      }
      char c = rec.s[pos];
      if (c == '/') {
        slash = true;
        return false;
      }
      if (c == ',') {
        pos++;
        if (comma) return false;  // nothing between two commas
        comma = true;
        continue;
      }
      int32_t start = pos;
      while (pos < rec.len && !separator(rec.s[pos])) pos++;
      out.assign(rec.s + start, size_t(pos - start));
      comma = false;
      // A value ends at its separator; a comma right after it is its own.
      while (pos < rec.len && rec.s[pos] == ' ') pos++;
      if (pos < rec.len && rec.s[pos] == ',') {
        pos++;
        comma = true;
      }
      size_t star = out.find('*');
      if (star != std::string::npos && star > 0 &&
          out.find_first_not_of("0123456789") == star) {
        int32_t r = 0;
        edit e{'I', int32_t(star), -1, -1, 0, false, false};
        if (!in_int(e, out.data(), int32_t(star), r) || r < 1) fail(msg::numeric, "READ", unit);
        value = out.substr(star + 1);
        null_rep = value.empty();
        repeat = r - 1;
        out = value;
        return !null_rep;
      }
      return true;
    }
  }
};

}  // namespace

void ld_read(item_run list) { ld_read_from(console_in(), con, list); }

void ld_read_from(source& src, int32_t unit, item_run list) {
  tokens tk(src, unit);
  std::string v;
  for (const item& it : std::span<const item>(list.p, list.n)) {
    for (int32_t j = 0; j < it.n; j++) {
      if (tk.slash) return;
      if (!tk.next(v)) continue;
      const char* s = v.data();
      int32_t n = int32_t(v.size());
      switch (it.kind) {
        case ik::i32: {
          edit e{'I', n, -1, -1, 0, false, false};
          if (!in_int(e, s, n, static_cast<int32_t*>(it.p)[j])) fail(msg::numeric, "READ", unit);
          break;
        }
        case ik::r32: {
          // No decimal point is implied in free form: 25 is 25.0.
          edit e{'F', n, 0, -1, 0, false, false};
          if (!in_real(e, s, n, static_cast<float*>(it.p)[j])) fail(msg::numeric, "READ", unit);
          break;
        }
        case ik::lgl:
          static_cast<bool*>(it.p)[j] = in_logical(s, n);
          break;
        case ik::txt:
          in_text(n, s, n, static_cast<char*>(it.p) + size_t(j) * size_t(it.len), it.len);
          break;
      }
    }
  }
}

void ld_write(items list) {
  std::string line = " ";
  bool after_value = false;
  char buf[32];
  for (const item& it : list) {
    for (int32_t j = 0; j < it.n; j++) {
      switch (it.kind) {
        case ik::txt:
          if (after_value) line += ' ';
          line.append(static_cast<const char*>(it.p) + size_t(j) * size_t(it.len), size_t(it.len));
          after_value = false;
          continue;
        case ik::r32: {
          float f = static_cast<const float*>(it.p)[j];
          int32_t n = out_free_real(f, buf);
          line += buf[0] == '-' ? " " : "  ";
          line.append(buf, size_t(n));
          break;
        }
        case ik::i32: {
          edit e{'I', 12, -1, -1, 0, false, false};
          out_int(e, static_cast<const int32_t*>(it.p)[j], buf);
          line.append(buf, 12);
          break;
        }
        case ik::lgl:
          line += static_cast<const bool*>(it.p)[j] ? " T" : " F";
          break;
      }
      after_value = true;
    }
  }
  if (!console_out().put(line.data(), int32_t(line.size()), true))
    fail_os(console_out().os_error(), "WRITE", con);
}

}  // namespace fio
