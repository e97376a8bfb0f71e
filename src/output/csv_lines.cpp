#include "output/csv_lines.h"

#include "fmt/channel.h"
#include "fmt/io.h"

channel_lines::channel_lines(int32_t u, std::string_view path, bool hold) : unit(u) {
  fmt::open_out(unit, path, hold);
}

void channel_lines::put(std::string_view line) {
  fmt::write(unit, fmt::fixed<"(a)">(), {fmt::txt(line.data(), int32_t(line.size()))});
}

void channel_lines::close() { fmt::close(unit); }
