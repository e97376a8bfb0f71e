// Statements: a formatted or list-directed read or write over a unit, and its outcome.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include "format/format.h"
#include "format/item.h"

namespace fio {

// Units: the console, or a file channel by its number.
constexpr int32_t con = -1;

// Outcomes of a statement, and the outcomes a statement handles itself.
enum outcome : int32_t { done = 0, error = 1, eof = 2 };
enum handles : int32_t { none = 0, on_err = 1, on_end = 2, on_both = 3 };

// What a statement came to: its outcome and, for a failure it handled
// itself, the message ("" when done). Compares as its outcome.
struct result {
  int32_t outcome = done;
  const char* message = "";
  constexpr operator int32_t() const { return outcome; }
};

using items = std::initializer_list<item>;

// An item list built at run time.
struct item_run {
  const item* p;
  size_t n;
};

struct sink;
struct source;

// An outcome that the statement does not handle ends the run with the
// runtime failure report naming the statement and its unit. So does a
// record that has not ended after max_line, whatever the statement handles.
result read(int32_t unit, const program& f, items list, int32_t h = none);
result write(int32_t unit, const program& f, items list);
result write(int32_t unit, const program& f, item_run list);
// A write to any sink; failures are reported under the unit given.
result write_to(sink& dst, int32_t unit, const program& f, item_run list);
// A read from any source; failures are reported under the unit given.
result read_from(source& src, int32_t unit, const program& f, item_run list, int32_t h = none);
// A read from a text held in memory: one record of that length.
result read_internal(std::string_view rec, const program& f, items list, int32_t h = none);
result read_internal(std::string_view rec, const program& f, item_run list, int32_t h = none);

// List-directed forms. ld_read reads the console, ld_read_from any source,
// with its failures reported under the unit given.
void ld_read(item_run list);
inline void ld_read(items list) { ld_read(item_run{list.begin(), list.size()}); }
void ld_read_from(source& src, int32_t unit, item_run list);
void ld_write(items list);

// What the last read statement of this thread met besides its items: the
// message of a failure it handled itself ("" when done), the numeric fields
// that were blank (read as zero), and the rest of its last record after the
// column where it stopped (valid until the next read from that source). The
// statement's result says as much of its failure; this is for a caller that
// asks afterwards.
struct read_trace {
  const char* message = "";
  int32_t blank_fields = 0;
  std::string_view rest;
};
const read_trace& last_read();
inline const char* last_message() { return last_read().message; }

}  // namespace fio
