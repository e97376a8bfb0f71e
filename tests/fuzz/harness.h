// Shared parts of the fuzz targets. The run's endings (the runtime failure
// report, a stop) are expected outcomes of hostile input, not crashes: the
// end hook turns them into an exception that the target catches.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fmt/fail.h"
#include "fmt/io.h"

namespace fuzz {

struct ended {
  int status;
};

inline void on_end(int status, const std::string&) { throw ended{status}; }

// Console output goes nowhere: titles and tables would only slow the run.
inline void init() {
  fmt::set_end_hook(on_end);
  int fd = ::open("/dev/null", O_WRONLY);
  if (fd >= 0) {
    ::dup2(fd, 1);
    ::close(fd);
  }
}

// The input up to its first line feed, and the rest after it.
inline std::string_view line(std::string_view& in) {
  size_t nl = in.find('\n');
  std::string_view l = in.substr(0, nl);
  in = nl == in.npos ? std::string_view() : in.substr(nl + 1);
  return l;
}

// A scratch file of this process, rewritten for every input.
inline std::string scratch(const char* tag, std::string_view body) {
  std::string name = "/tmp/lvk-" + std::string(tag) + "-" + std::to_string(::getpid());
  FILE* f = std::fopen(name.c_str(), "wb");
  if (f) {
    std::fwrite(body.data(), 1, body.size(), f);
    std::fclose(f);
  }
  return name;
}

// A statement's item list is an initializer list, which only a literal list
// can build: one call per length, up to 8 items.
template <typename F>
void with_items(const fmt::item* a, size_t n, F f) {
  switch (n) {
    case 0: return f({});
    case 1: return f({a[0]});
    case 2: return f({a[0], a[1]});
    case 3: return f({a[0], a[1], a[2]});
    case 4: return f({a[0], a[1], a[2], a[3]});
    case 5: return f({a[0], a[1], a[2], a[3], a[4]});
    case 6: return f({a[0], a[1], a[2], a[3], a[4], a[5]});
    case 7: return f({a[0], a[1], a[2], a[3], a[4], a[5], a[6]});
    default: return f({a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]});
  }
}

}  // namespace fuzz
