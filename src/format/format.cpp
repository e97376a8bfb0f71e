// Parsing a format text into a program. Blanks outside literals are
// insignificant and letters may be of either case, so the parser reads
// through a cursor that skips blanks; literals are taken raw.
#include "format/format.h"

#include <cctype>
#include <cstdint>

#include "format/messages.h"

namespace fio {

namespace {

// Turns a format text into a flat list of operations in one left-to-right pass. compile points the
// cursor at the text and calls run, which reads an optional count and then a letter or mark, and
// appends operations to the program; literal and data finish the longer descriptors. They share
// one reading position: digit and number skip blanks, while literals index the text directly. The
// first failure stores its message and ends the pass by returning false, and compile then reduces
// the list to a lone end.
struct cursor {
  std::string_view s;
  size_t i = 0;
  void skip() {
    while (i < s.size() && s[i] == ' ') i++;
  }
  bool at_end() {
    skip();
    return i >= s.size();
  }
  // The next significant character, upper-cased; 0 at the end.
  char peek() {
    skip();
    return i < s.size() ? char(std::toupper(static_cast<unsigned char>(s[i]))) : 0;
  }
  char get() {
    char c = peek();
    if (c) i++;
    return c;
  }
  bool digit() {
    char c = peek();
    return c >= '0' && c <= '9';
  }
  // Digits with blanks among them; false when the value exceeds 32 bits.
  bool number(int32_t& v) {
    int64_t n = 0;
    bool ok = true;
    while (digit()) {
      n = n * 10 + (s[i++] - '0');
      if (n > INT32_MAX) {
        // Holding n at the ceiling keeps the next multiplication within 64 bits while the
        // remaining digits are still consumed.
        ok = false;
        n = INT32_MAX;
      }
    }
    v = int32_t(n);
    return ok;
  }
};

struct parser {
  cursor c;
  program p;
  std::vector<int32_t> opens;  // indexes of the groups not yet closed

  bool fail(const char* m) {
    p.err = m;
    return false;
  }
  void emit(op o) { p.ops.push_back(o); }
  void simple(opc code, int32_t w = -1) {
    op o{code};
    o.w = w;
    emit(o);
  }

  // An optional unsigned width after a data letter or positioning letter.
  bool width(int32_t& w) {
    if (!c.digit()) return true;
    if (!c.number(w)) return fail(msg::format);
    return true;
  }

  bool literal(char quote) {
    op o{opc::lit};
    o.jump = int32_t(p.lits.size());
    for (;;) {
      // Raw indexing keeps blanks and letter case, which peek would lose.
      if (c.i >= c.s.size()) return fail(msg::quotes);
      char ch = c.s[c.i++];
      if (ch == quote) {
        // Two quotes in a row stand for one: 'it''s' stores it's with len 4. The other quote mark
        // is ordinary text here.
        if (c.i < c.s.size() && c.s[c.i] == quote) {
          c.i++;
        } else {
          break;
        }
      }
      p.lits.push_back(ch);
    }
    o.len = int32_t(p.lits.size()) - o.jump;
    emit(o);
    return true;
  }

  bool data(char kind, int32_t rep) {
    op o{opc::data};
    o.kind = kind;
    o.rep = rep;
    bool has_w = c.digit();
    if (!width(o.w)) return false;
    if (has_w && o.w == 0) return fail(msg::format);
    switch (kind) {
      case 'A':
      case 'L':
        break;
      case 'I':
        if (c.peek() == '.') {
          c.get();
          if (!has_w || !c.digit() || !c.number(o.d)) return fail(msg::format);
        }
        break;
      default:  // F E D G: a width needs its ".d"
        if (!has_w) break;
        if (c.get() != '.' || !c.digit() || !c.number(o.d)) return fail(msg::format);
        // For E and G, an E right after the decimals is taken as the exponent width: E12.4E3 gives
        // w 12, d 4, e 3. After F or D it starts the next descriptor.
        if ((kind == 'E' || kind == 'G') && c.peek() == 'E') {
          c.get();
          if (!c.digit() || !c.number(o.e) || o.e == 0) return fail(msg::format);
        }
        break;
    }
    p.has_data = true;
    emit(o);
    return true;
  }

  // The outer parenthesis is consumed without an operation, so opens holds inner groups only, and
  // finding it empty at ')' means the format is complete.
  bool run() {
    if (c.get() != '(') return fail(msg::no_open);
    for (;;) {
      if (c.at_end()) return fail(msg::parens);
      char ch = c.peek();
      int32_t n = 0;
      bool has_n = false, neg = false, sign = false;
      if (ch == '+' || ch == '-') {
        sign = true;
        neg = ch == '-';
        c.get();
        if (!c.digit()) return fail(msg::format);
      }
      if (c.digit()) {
        has_n = true;
        bool fits = c.number(n);
        ch = c.peek();
        // A count too large is tolerated only before P, where number has capped it at 2147483647;
        // negating that also fits.
        if (!fits && ch != 'P') return fail(ch == 'X' || ch == 'H' ? msg::format : msg::repeat);
        if (neg) n = -n;
      }
      if (c.at_end()) return fail(msg::parens);
      ch = c.get();
      bool repeatable = ch == '(' || ch == 'A' || ch == 'I' || ch == 'F' || ch == 'E' ||
                        ch == 'D' || ch == 'G' || ch == 'L';
      if (repeatable && has_n && (sign || n <= 0)) return fail(msg::repeat);
      if (sign && ch != 'P') return fail(has_n && !repeatable ? msg::format : msg::repeat);
      switch (ch) {
        case '(': {
          op o{opc::open};
          o.rep = has_n ? n : 1;
          o.depth = int32_t(opens.size()) + 1;
          opens.push_back(int32_t(p.ops.size()));
          emit(o);
          break;
        }
        case ')': {
          if (has_n) return fail(msg::repeat);
          if (opens.empty()) {
            emit(op{opc::end});
            return true;  // whatever follows the closing parenthesis is ignored
          }
          int32_t at = opens.back();
          opens.pop_back();
          op o{opc::close};
          o.jump = at;
          o.depth = p.ops[size_t(at)].depth;
          // ops.size() is the index the close is about to get, so this must come before emit. For
          // (I5,2(F8.2)) the open sits at 1 and the close at 3: their jumps become 3 and 1, and
          // revert becomes 1.
          p.ops[size_t(at)].jump = int32_t(p.ops.size());
          // A later outermost group overwrites this, so the last one wins; with no group revert
          // stays 0, the start of the program.
          if (o.depth == 1) p.revert = at;
          emit(o);
          break;
        }
        case ',':
          if (has_n) return fail(msg::repeat);
          break;
        case '\'':
        case '"':
          if (has_n) return fail(msg::nonrep);
          if (!literal(c.s[c.i - 1])) return false;
          break;
        case 'H': {
          if (!has_n || n <= 0) return fail(msg::format);
          // The count covers raw characters, blanks included: 3Ha b stores "a b". i never exceeds
          // the size, so the unsigned subtraction cannot wrap.
          if (c.s.size() - c.i < size_t(n)) return fail(msg::holl);
          op o{opc::lit};
          o.jump = int32_t(p.lits.size());
          o.len = n;
          p.lits.append(c.s.substr(c.i, size_t(n)));
          c.i += size_t(n);
          emit(o);
          break;
        }
        case 'X':
          if (has_n && n <= 0) return fail(msg::format);
          simple(opc::x, has_n ? n : 1);
          break;
        case 'P':
          if (!has_n) return fail(msg::format);
          // w carries the signed factor itself: -1P stores -1, which here is a real value and not
          // the mark for a missing width.
          simple(opc::scale, n);
          break;
        case '/':
        case ':':
        case '$':
        case '\\':
          if (has_n) return fail(msg::nonrep);
          simple(ch == '/' ? opc::slash : ch == ':' ? opc::colon : opc::dollar);
          break;
        case 'T': {
          if (has_n) return fail(msg::nonrep);
          opc code = opc::t;
          if (c.peek() == 'L' || c.peek() == 'R') code = c.get() == 'L' ? opc::tl : opc::tr;
          int32_t w = -1;
          // width accepts a missing number, so the digit test has to come first; w < 1 then
          // refuses T0.
          if (!c.digit() || !width(w) || w < 1) return fail(msg::format);
          simple(code, w);
          break;
        }
        case 'S': {
          if (has_n) return fail(msg::nonrep);
          opc code = opc::ss;
          if (c.peek() == 'P' || c.peek() == 'S') code = c.get() == 'P' ? opc::sp : opc::ss;
          simple(code);
          break;
        }
        case 'B': {
          if (has_n) return fail(msg::repeat);
          char m = c.get();
          if (m != 'N' && m != 'Z') return fail(msg::format);
          simple(m == 'N' ? opc::bn : opc::bz);
          break;
        }
        case 'A':
        case 'I':
        case 'F':
        case 'E':
        case 'D':
        case 'G':
        case 'L':
          if (!data(ch, has_n ? n : 1)) return false;
          break;
        default:
          return fail(msg::format);
      }
    }
  }
};

}  // namespace

program compile(std::string_view text) {
  parser ps;
  ps.c.s = text;
  if (!ps.run()) {
    // A failed parse still yields a list that ends properly. has_data and revert keep whatever was
    // set before the failure, so err has to be checked first.
    ps.p.ops.clear();
    ps.p.lits.clear();
    ps.p.ops.push_back(op{opc::end});
  }
  return std::move(ps.p);
}

}  // namespace fio
