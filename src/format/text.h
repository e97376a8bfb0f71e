// Fixed-length, blank-padded texts: identifiers, file names, lines.
#pragma once
#include <cstring>
#include <string_view>

namespace fio {

template <int N>
struct text {
  char c[N];
  text() { std::memset(c, ' ', N); }
  text(std::string_view s) { set(s); }
  // Cut to N or pad with blanks, as a text assignment does.
  void set(std::string_view s) {
    size_t n = s.size() < size_t(N) ? s.size() : size_t(N);
    std::memcpy(c, s.data(), n);
    std::memset(c + n, ' ', N - n);
  }
  // The text as stored, trailing blanks included.
  std::string_view all() const { return std::string_view(c, N); }
  // The text without its trailing blanks: the name a file is opened by.
  std::string_view trim() const {
    int n = N;
    while (n > 0 && c[n - 1] == ' ') n--;
    return std::string_view(c, size_t(n));
  }
  bool operator==(std::string_view s) const { return text(s).all() == all(); }
  static constexpr int size = N;
};

}  // namespace fio
