/*
 * Writes each line as one formatted record on its unit; close() must be called, as no destructor
 * does it.
 */
#include "output/csv_lines.h"

#include "files/channel.h"
#include "files/io.h"

channel_lines::channel_lines(int32_t u, std::string_view path, bool hold) : unit(u) {
  fio::open_out(unit, path, hold);
}

void channel_lines::put(std::string_view line) {
  fio::write(unit, fio::fixed<"(a)">(), {fio::txt(line.data(), int32_t(line.size()))});
}

void channel_lines::close() { fio::close(unit); }
