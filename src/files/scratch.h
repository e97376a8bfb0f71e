// Bytes a run sets aside for later, in a file of the system's temporary
// directory that has no name: nothing of it outlives the process, however
// the process ends.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace fio {

class scratch_file {
 public:
  scratch_file() = default;
  ~scratch_file();
  scratch_file(const scratch_file&) = delete;
  scratch_file& operator=(const scratch_file&) = delete;

  // Makes the file; false where none can be made (the caller then keeps
  // what it has in memory).
  bool open();
  bool is_open() const { return f_ != nullptr; }
  int64_t size() const { return end_; }

  // The bytes at the end of the file; where they begin. A failure is the
  // runtime failure report of a WRITE under unit.
  int64_t append(const void* bytes, size_t n, int32_t unit);
  // n bytes from at; a failure is the report of a READ under unit.
  void read(int64_t at, void* bytes, size_t n, int32_t unit) const;

 private:
  std::FILE* f_ = nullptr;
  bool tried_ = false;
  int64_t end_ = 0;
};

}  // namespace fio
