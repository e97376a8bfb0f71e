// Statements: a formatted or list-directed read or write over a unit, and its outcome.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include "fmt/format.h"
#include "fmt/item.h"

namespace fmt {

// Units: the console, or a file channel by its number.
constexpr int32_t con = -1;

// Outcomes of a statement, and the outcomes a statement handles itself.
enum outcome : int32_t { done = 0, error = 1, eof = 2 };
enum handles : int32_t { none = 0, on_err = 1, on_end = 2, on_both = 3 };

using items = std::initializer_list<item>;

// An item list built at run time.
struct item_run {
  const item* p;
  size_t n;
};

// An outcome that the statement does not handle ends the run with the
// runtime failure report naming the statement and its unit.
int32_t read(int32_t unit, const program& f, items list, int32_t h = none);
int32_t write(int32_t unit, const program& f, items list);
int32_t write(int32_t unit, const program& f, item_run list);
struct sink;
// A write to any sink; failures are reported under the unit given.
int32_t write_to(sink& dst, int32_t unit, const program& f, item_run list);
struct source;
// A read from any source; failures are reported under the unit given.
int32_t read_from(source& src, int32_t unit, const program& f, item_run list, int32_t h = none);
// A read from a text held in memory: one record of that length.
int32_t read_internal(std::string_view rec, const program& f, items list, int32_t h = none);
int32_t read_internal(std::string_view rec, const program& f, item_run list, int32_t h = none);

struct source;

// List-directed forms: reads from the console unless given another source.
void ld_read(item_run list, source* from = nullptr);
inline void ld_read(items list, source* from = nullptr) { ld_read({list.begin(), list.size()}, from); }
void ld_write(items list);

// The message of the last failed statement that took its error branch.
const char* last_message();

// What the last read statement of this thread met besides its items: the
// numeric fields that were blank (read as zero), and the rest of its last
// record after the column where it stopped (valid until the next read from
// that source).
struct read_trace {
  int32_t blank_fields = 0;
  std::string_view rest;
};
const read_trace& last_read();

}  // namespace fmt
