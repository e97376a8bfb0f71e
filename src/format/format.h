// A format text parsed once into a compact program of descriptors.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fio {

enum class opc : uint8_t {
  data,     // a data edit: kind A I F E D G L; transfers one item
  lit,      // literal text: written on output, its width skipped on input
  x,        // nX: move right n
  t,        // Tc
  tl,       // TLc
  tr,       // TRc
  slash,    // next record
  colon,    // stop if no item remains
  dollar,   // do not end the record at the end of the statement
  bn, bz,   // blank mode
  scale,    // kP
  ss, sp,   // sign mode (S is ss)
  open,     // group start: rep = repeat count, jump = index of its close
  close,    // group end: jump = index of its open
  end,      // end of the specification
};

struct op {
  opc code;
  char kind = 0;     // data edits: 'A','I','F','E','D','G','L'
  int32_t rep = 1;   // data edits and groups: repeat count
  int32_t w = -1;    // width, or the count of X/T/TL/TR, or k of kP; -1 when not given
  int32_t d = -1;    // digits after the point (F E D G), minimum digits (I)
  int32_t e = -1;    // exponent digits (Ee)
  int32_t jump = 0;  // groups: matching open/close; lit: offset into program::lits
  int32_t len = 0;   // lit: length
  int32_t depth = 0; // groups: nesting level, 1 for a group at the outermost level
};

struct program {
  std::vector<op> ops;
  std::string lits;           // the literal texts, back to back
  const char* err = nullptr;  // message when the text cannot be interpreted
  int32_t revert = 0;         // where control resumes when the end is reached with items left
  bool has_data = false;      // any data edit at all
};

// Parse a format text. Never fails: a malformed text gives a program whose err is set.
program compile(std::string_view text);

// A format text of the program itself, as a template argument so that only a
// literal can be one: fixed<"(1x,a)">() is parsed on first use and kept for the
// run (a function-local static, so safe to reach from several threads).
template <size_t N>
struct literal {
  char s[N];
  constexpr literal(const char (&t)[N]) {
    for (size_t i = 0; i < N; i++) s[i] = t[i];
  }
  constexpr std::string_view view() const { return std::string_view(s, N - 1); }
};

template <literal L>
const program& fixed() {
  static const program p = compile(L.view());
  return p;
}

}  // namespace fio
