/*
 * Passes over lines until one reads as a header of count, first year and a format in parentheses,
 * keeping the latest title on the way, then reads the values under that format. A read that ends
 * or fails before a header shows as count -999 with ok returned, so a caller has to look at count
 * as well.
 */
#include "input/datar.h"

#include "files/io.h"

using fio::it;

series_end datar(line80& title, int32_t& count, std::vector<float>& values, int32_t& first,
           int32_t channel, int32_t capacity) {
  line80 buf;
  fio::text<8> form;
  for (;;) {
    if (fio::read(channel, fio::fixed<"(A)">(), {it(buf)}, fio::on_both) != fio::done) {
      count = -999;
      return series_end::ok;
    }
    if (buf.all().substr(0, 3) != "N  ") title = buf;
    if (fio::read_internal(buf.all(), fio::fixed<"(2(2X,I8),T23,A)">(),
                           {it(count), it(first), it(form)}, fio::on_err) != fio::done)
      continue;
    std::string_view f = form.all();
    if (f.find('(') == f.npos || f.find(')') == f.npos) continue;
    break;
  }
  if (count > capacity) return series_end::ok;
  // Sized before the read, which writes through values.data(); a negative count becomes an empty
  // run.
  values.assign(size_t(count > 0 ? count : 0), 0.0f);
  fio::program p = fio::compile(form.all());
  int32_t got = fio::read(channel, p, {fio::run(values.data(), count > 0 ? count : 0)},
                          fio::on_both);
  if (got == fio::error) {
    fio::write(fio::con, fio::fixed<"('>> Sbr DATAR:  Error reading data')">(), {});
    return series_end::block_bad_value;
  }
  if (got == fio::eof) {
    fio::write(fio::con, fio::fixed<"('>> Sbr DATAR:  Unexpected end reading data')">(), {});
    return series_end::block_cut_off;
  }
  return series_end::ok;
}
