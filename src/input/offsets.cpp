#include "input/offsets.h"

#include "files/channel.h"
#include "files/fail.h"
#include "files/io.h"
#include "model/channels.h"

using fio::con;
using fio::it;

namespace {

// The series columns of a table row; rows past the series show blanks.
struct row_series {
  id8 id;
  int32_t first = 0, last = 0, rings = 0;
};

row_series series_of(const series_file& f, int32_t n) {
  row_series r;
  if (n <= f.count()) {
    const series& s = f.all[size_t(n - 1)];
    r.id = s.id;
    r.first = s.first;
    r.last = s.last();
    r.rings = s.rings();
  }
  return r;
}

// A table row for each value as it is read, so that a file with too many or
// too few values shows every value it holds before the mismatch text.
void pith_row(const series_file& f, int32_t n, const offset_entry& e) {
  row_series s = series_of(f, n);
  fio::write(con, fio::fixed<"(3x,i5,3x,a,4i5)">(),
             {it(n), it(s.id), it(s.first), it(s.last), it(s.rings), it(e.pith)});
}

void diameter_row(const series_file& f, int32_t n, const offset_entry& e) {
  row_series s = series_of(f, n);
  fio::write(con, fio::fixed<"(3x,i5,3x,a,3i5,f5.1)">(),
             {it(n), it(s.id), it(s.first), it(s.last), it(s.rings), it(e.diameter)});
}

}  // namespace

offsets_read read_offsets(const offset_setup& s, const series_file& f, std::string_view path,
                          const name30& shown) {
  const bool pith = s.method == offset_method::pith;
  fio::write(con, fio::fixed<"(/1x,'READING PITH ESTIMATE FILE :> ',a)">(), {it(shown)});
  if (pith)
    fio::write(con, fio::fixed<"(/1x,'SERIES#      ID    IYR  LYR   AGE   PITH   ')">(), {});
  else
    fio::write(con, fio::fixed<"(/1x,'SERIES#      ID    IYR  LYR   AGE   DIA.   ')">(), {});
  // A real descriptor for pith estimates keeps the whole part of the number
  // read; an integer descriptor for diameters reads whole centimetres.
  return offsets_by_position(s, f, path, pith ? pith_row : diameter_row);
}

std::vector<offset> offsets(const offset_setup& s, const series_file& f, const name30& rw_name,
                            const name30& offset_name) {
  offsets_read got = read_offsets(s, f, offset_name.trim(), offset_name);
  if (got.why.empty() && got.count == f.count()) return std::move(got.values);
  if (!got.why.empty()) {
    fio::write(con, fio::fixed<"(/1x,'Error offset data')">(), {});
    fio::stop("", 1);
  }
  fio::write(con, fio::fixed<"(/,'Something is wrong in the state of Denmark')">(), {});
  fio::write(con, fio::fixed<"(1x,'The number of estimates/dia. values in file ',a)">(),
             {it(offset_name)});
  fio::write(con, fio::fixed<"(1x,'must equal the number of series in file : ',a)">(),
             {it(rw_name)});
  fio::write(con, fio::fixed<"(1x,'But in fact they do not!')">(), {});
  fio::write(con, fio::fixed<"(1x,'#series = ',i4,' #pith offsets = ',i4)">(),
             {it(f.count()), it(got.count)});
  fio::write(con, fio::fixed<"(1x,'Sorry, Program Terminating ')">(), {});
  fio::stop("", 1);
}
