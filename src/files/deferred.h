// Console output of work done before its turn: held, in its order, until the
// run comes to that work, then handed on, and from then on passed straight
// through, so that the console shows it when it would have shown it. One
// thread writes it, another releases it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "files/records.h"

namespace fio {

class deferred_sink final : public sink {
 public:
  bool put(const char* s, int32_t len, bool end_line) override;
  bool flush() override;
  bool finish() override;
  int os_error() const override;
  // Everything held so far to to, then every call on this sink; false when
  // to refused a record (its os_error says why), which ends the release.
  bool release(sink& to);

 private:
  struct piece {
    size_t end;     // where the record's characters end in text_
    bool end_line;  // put: its line end; finish: the open record completed
    bool finish;
  };
  mutable std::mutex m_;
  sink* to_ = nullptr;  // set by the release
  std::string text_;
  std::vector<piece> pieces_;
};

}  // namespace fio
