/*
 * Appends blocks to a temporary file and reads them back by offset; open() must have returned true
 * before either, as both need f_.
 */
#include "files/scratch.h"

#include <unistd.h>

#include <cerrno>

#include "files/fail.h"

namespace fio {

scratch_file::~scratch_file() {
  if (f_) std::fclose(f_);
}

bool scratch_file::open() {
  // Tried once: where none can be made, asking again for every piece would
  // cost a system call each.
  if (!f_ && !tried_) f_ = std::tmpfile();
  tried_ = true;
  return f_ != nullptr;
}

int64_t scratch_file::append(const void* bytes, size_t n, int32_t unit) {
  const char* s = static_cast<const char*>(bytes);
  for (size_t done = 0; done < n;) {
    const ssize_t w = ::pwrite(fileno(f_), s + done, n - done, off_t(end_ + int64_t(done)));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) fail_os(w < 0 ? errno : ENOSPC, "WRITE", unit);
    done += size_t(w);
  }
  const int64_t at = end_;
  // Moved only after the whole block is written: with end_ at 40, appending 100 bytes returns 40
  // and leaves 140.
  end_ += int64_t(n);
  return at;
}

void scratch_file::read(int64_t at, void* bytes, size_t n, int32_t unit) const {
  char* d = static_cast<char*>(bytes);
  for (size_t done = 0; done < n;) {
    const ssize_t r = ::pread(fileno(f_), d + done, n - done, off_t(at + int64_t(done)));
    if (r < 0 && errno == EINTR) continue;
    // Zero means the file ended before n bytes came; errno is not set then, so EIO stands in.
    if (r <= 0) fail_os(r < 0 ? errno : EIO, "READ", unit);
    done += size_t(r);
  }
}

}  // namespace fio
