// Record sources and sinks: file channels by number, the console, text in memory.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace fmt {

// A record handed out by a source: valid until the next call on that source.
struct record {
  const char* s = nullptr;
  int32_t len = 0;
};

enum class rs : uint8_t { ok, end, fail };  // a record read's result

struct source {
  virtual ~source() = default;
  virtual rs next(record& r) = 0;   // the next line: CRs dropped, tabs expanded
  virtual int os_error() const { return 0; }
};

struct sink {
  virtual ~sink() = default;
  // Write a record's characters, then a line feed unless the record stays open.
  virtual bool put(const char* s, int32_t len, bool end_line) = 0;
  virtual int os_error() const { return 0; }
};

// Lines of a text held in memory, cleaned like the lines of a file.
struct memory_lines final : source {
  std::string_view text;
  size_t at = 0;
  std::string line;
  explicit memory_lines(std::string_view t) : text(t) {}
  rs next(record& r) override;
};

// Open an existing file for reading / create or replace one for writing, on a
// channel number. A failure is the runtime failure report of the OPEN.
void open_in(int32_t unit, std::string_view name);
void open_out(int32_t unit, std::string_view name);
void close(int32_t unit);
void backspace(int32_t unit);  // step an input channel back by one line
void close_all();               // complete and close every open file

// Whether a file of that name exists (the name without its trailing blanks).
bool exists(std::string_view name);

source* in_channel(int32_t unit);   // nullptr when not open for reading
sink* out_channel(int32_t unit);    // nullptr when not open for writing
source& console_in();
sink& console_out();
void flush_console();               // standard output, before a read or a child

// Tab width used when input lines are expanded: TABSIZE, else 8.
int32_t tab_size();

}  // namespace fmt
