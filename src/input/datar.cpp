#include "input/datar.h"

#include "fmt/io.h"

using fmt::it;

series_end datar(line80& title, int32_t& count, std::vector<float>& values, int32_t& first,
           int32_t channel, int32_t capacity) {
  line80 buf;
  fmt::text<8> form;
  for (;;) {
    if (fmt::read(channel, fmt::fixed<"(A)">(), {it(buf)}, fmt::on_both) != fmt::done) {
      count = -999;
      return series_end::ok;
    }
    if (buf.all().substr(0, 3) != "N  ") title = buf;
    if (fmt::read_internal(buf.all(), fmt::fixed<"(2(2X,I8),T23,A)">(),
                           {it(count), it(first), it(form)}, fmt::on_err) != fmt::done)
      continue;
    std::string_view f = form.all();
    if (f.find('(') == f.npos || f.find(')') == f.npos) continue;
    break;
  }
  if (count > capacity) return series_end::ok;
  values.assign(size_t(count > 0 ? count : 0), 0.0f);
  fmt::program p = fmt::compile(form.all());
  int32_t got = fmt::read(channel, p, {fmt::run(values.data(), count > 0 ? count : 0)},
                          fmt::on_both);
  if (got == fmt::error) {
    fmt::write(fmt::con, fmt::fixed<"('>> Sbr DATAR:  Error reading data')">(), {});
    return series_end::block_bad_value;
  }
  if (got == fmt::eof) {
    fmt::write(fmt::con, fmt::fixed<"('>> Sbr DATAR:  Unexpected end reading data')">(), {});
    return series_end::block_cut_off;
  }
  return series_end::ok;
}
