// A source whose first lines can be read a second time without opening its
// file again, which a pipe, a FIFO or standard input would not allow: what
// is read before rewind() is kept, handed out again after it, and then the
// lines come on from the source.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/records.h"

namespace fio {

struct replay final : source {
  explicit replay(std::unique_ptr<source> s) : src(std::move(s)) {}
  rs next(record& r) override;
  void back() override;
  int os_error() const override { return src->os_error(); }
  // From the first line again; nothing read from now on is kept.
  void rewind();

 private:
  std::unique_ptr<source> src;
  bool keeping = true;
  std::string kept;             // the lines read while keeping, one after the other
  std::vector<size_t> ends;     // where each of them ends in kept
  size_t at = 0;                // the next kept line to hand out
  enum class from : uint8_t { none, kept, source };
  from last = from::none;       // where the line handed out last came from
  bool stopped = false;         // keeping met the end, a failure or a line too long
  rs stop = rs::end;            // which, handed out again at its place
};

}  // namespace fio
