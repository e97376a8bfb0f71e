// Format control: walks a program and hands out one data edit at a time.
// Control edits are carried out through the statement it serves.
#pragma once
#include <cstdint>
#include "format/edit.h"
#include "format/format.h"

namespace fio {

// What the statement does for control edits.
struct record_ops {
  virtual bool literal(const char* s, int32_t n) = 0;  // false: the statement ends there
  virtual void move(opc code, int32_t n) = 0;  // x, t, tl, tr
  virtual bool next_record() = 0;              // false: the statement ends there
};

enum class step : uint8_t { data, stop, halt, fail };

constexpr int32_t max_depth = 20;
// Control edits carried out in a row without transferring an item (or, on
// input, taking a new record) before the statement fails: a group repeated
// without end, such as (2000000000(2000000000(1x))), would otherwise spin.
// Far beyond any format that does something useful.
constexpr int32_t max_idle = 1 << 22;

struct control {
  const program* p;
  record_ops* r;
  bool output;
  int32_t pc = 0;
  int32_t left = 0;  // repeats left of the data edit at pc
  struct frame {
    int32_t open;
    int32_t left;
  } stack[max_depth];
  int32_t sp = 0;
  bool bz = false, plus = false, dollar = false;
  int32_t scale = 0;
  bool moved = false;  // a data edit since the last reversion
  int32_t idle = 0;    // control edits since the last item or input record
  const char* err = nullptr;

  control(const program& prog, record_ops& ops, bool out) : p(&prog), r(&ops), output(out) {}
  // Carry out control edits up to the next data edit. With items left it
  // returns data and fills e (kind and width as written, -1 for none);
  // without, it stops there, at a colon or at the end.
  step next(bool more, edit& e);
  // Hand out the data edit of the last data step k more times (k <= left),
  // as k calls of next would with items left and nothing in between.
  void repeat(int32_t k) {
    left -= k;
    if (left == 0) pc++;
  }
};

}  // namespace fio
