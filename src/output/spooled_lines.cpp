#include "output/spooled_lines.h"

#include <algorithm>
#include <vector>

namespace {

// Once the lines go to the scratch file, they go in pieces of this size.
constexpr size_t piece = size_t(1) << 20;

}  // namespace

spooled_lines::spooled_lines(int32_t unit, size_t memory_bound) : unit_(unit), bound_(memory_bound) {}

void spooled_lines::put(std::string_view line) {
  held_ += line;
  held_ += '\n';
  const size_t limit = scratch_.is_open() ? std::min(piece, bound_) : bound_;
  if (held_.size() <= limit) return;
  // Where no scratch file can be made the lines stay in memory.
  if (!scratch_.is_open() && !scratch_.open()) return;
  scratch_.append(held_.data(), held_.size(), unit_);
  held_.clear();
}

void spooled_lines::replay(line_sink& out) const {
  // The text in pieces, the scratch file's then the held lines: each line
  // whole, the part of one that a piece cuts off kept for the next.
  std::string carry;
  auto lines = [&](std::string_view text) {
    for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
      if (carry.empty()) {
        out.put(text.substr(0, end));
      } else {
        carry += text.substr(0, end);
        out.put(carry);
        carry.clear();
      }
    }
    carry += text;
  };
  std::vector<char> buf(std::min(piece, size_t(scratch_.size())));
  for (int64_t at = 0; at < scratch_.size();) {
    const size_t n = size_t(std::min<int64_t>(int64_t(buf.size()), scratch_.size() - at));
    scratch_.read(at, buf.data(), n, unit_);
    at += int64_t(n);
    lines(std::string_view(buf.data(), n));
  }
  lines(held_);
}
