// Record sources and sinks: lines of a file descriptor or of a text in
// memory in, records out to a file descriptor or a text in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace fio {

// The longest input record kept: far beyond any field a statement reads (a
// ring-width line is read as 80 columns). The rest of a longer line is read
// past, and a line still without its end after max_line ends the run.
constexpr size_t max_record = size_t(4) << 20;
constexpr size_t max_line = size_t(256) << 20;

// A record handed out by a source: valid until the next call on that source.
struct record {
  const char* s = nullptr;
  int32_t len = 0;
};

// A record read's result: a line, the end of the input, a failure of the
// system (os_error says which), a line past max_line without its end.
enum class rs : uint8_t { ok, end, fail, too_long };

struct source {
  int64_t lines = 0;  // lines handed out, less those stepped back over: the
                      // number of the last line, for messages that name it
  virtual ~source() = default;
  virtual rs next(record& r) = 0;  // the next line: CRs dropped, tabs expanded
  virtual void back() {}           // step back to the start of the last line
  virtual int os_error() const { return 0; }
};

struct sink {
  virtual ~sink() = default;
  // Write a record's characters, then a line feed unless the record stays open.
  virtual bool put(const char* s, int32_t len, bool end_line) = 0;
  virtual bool flush() { return true; }   // all put so far handed on
  virtual bool finish() { return flush(); }  // a record left open completed, then flush
  virtual int os_error() const { return 0; }
};

// One input line put together: carriage returns dropped, tabs expanded to
// the next multiple of the tab width, nothing kept past max_record.
struct line_builder {
  std::unique_ptr<char[]> buf;
  size_t cap = 0, len = 0;
  size_t seen = 0;  // bytes of the line taken in so far
  int32_t tab;
  line_builder();
  void clear() { len = seen = 0; }
  // A piece of the line without its line feed; false once the line is past
  // max_line.
  bool add(const char* p, size_t n);
  void hand_out(record& r) const;

 private:
  void append(const char* p, size_t n);
  void blanks(size_t n);
  bool room(size_t& n);
};

// Lines of a text held in memory, cleaned like the lines of a file (a
// byte-order mark at its start skipped).
struct memory_records final : source {
  std::string_view text;
  size_t at = 0, last = 0;
  line_builder line;
  explicit memory_records(std::string_view t) : text(t) {}
  rs next(record& r) override;
  void back() override {
    at = last;
    if (lines > 0) lines--;
  }
};

// Records kept as a text in memory, each ended by a line feed.
// Records that go nowhere: the console of a run that shows lines of its own.
struct null_sink final : sink {
  bool put(const char*, int32_t, bool) override { return true; }
};

struct memory_sink final : sink {
  std::string text;
  bool open = false;  // the last record was left open by "$"
  bool put(const char* s, int32_t len, bool end_line) override;
  bool finish() override;
};

// Lines from a file descriptor, a byte-order mark at its start skipped.
// Keeps the line handed out last, so that the channel can step back one line
// of an input that cannot seek, such as a pipe.
struct fd_records final : source {
  int fd;
  std::unique_ptr<char[]> buf;
  size_t at = 0, have = 0;
  int err = 0;
  bool started = false;  // the start looked at for a byte-order mark
  bool last_ok = false;  // the last next() handed out a line
  bool again = false;    // the next next() hands out that line again
  std::string* copy = nullptr;  // when set, every byte read is added to it
  line_builder line;

  explicit fd_records(int f);
  rs next(record& r) override;
  void back() override;
  int os_error() const override { return err; }

 private:
  bool fill();
  void start();
};

// Records into a file descriptor through a buffer. The descriptor is the
// owner's to close.
struct fd_sink final : sink {
  int fd;
  std::unique_ptr<char[]> buf;
  size_t have = 0;
  int err = 0;
  bool open = false;  // the last record was left open by "$"
  // Each write a stretch of writing (whole.h): set for a file of the run's,
  // never for a pipe or the console, whose writes may wait on a reader.
  bool file_writes = false;

  explicit fd_sink(int f);
  bool put(const char* s, int32_t len, bool end_line) override;
  bool flush() override;
  bool finish() override;
  int os_error() const override { return err; }

 private:
  bool append(const char* s, size_t n);
};

// Tab width used when input lines are expanded: TABSIZE, else 8.
int32_t tab_size();

}  // namespace fio
