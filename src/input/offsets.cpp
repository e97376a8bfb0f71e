#include "input/offsets.h"

#include "fmt/channel.h"
#include "fmt/fail.h"
#include "fmt/io.h"
#include "input/offset_file.h"
#include "tables/channels.h"

using fmt::con;
using fmt::it;

namespace {

// The series columns of a table row; rows past the table show blanks.
struct row_series {
  id8 id;
  int32_t first = 0, last = 0, rings = 0;
};

row_series series_of(const pair_tables& t, int32_t n) {
  row_series r;
  if (n <= max_series) {
    r.id = t.series_id(n);
    r.first = t.series_first_year(n);
    r.last = t.series_last_year(n);
    r.rings = t.series_ring_count(n);
  }
  return r;
}

// A table row for each value as it is read, so that a file with too many or
// too few values shows every value it holds before the mismatch text.
void pith_row(const pair_tables& t, int32_t n, const offset_entry& e) {
  row_series s = series_of(t, n);
  fmt::write(con, fmt::fixed<"(3x,i5,3x,a,4i5)">(),
             {it(n), it(s.id), it(s.first), it(s.last), it(s.rings), it(e.pith)});
}

void diameter_row(const pair_tables& t, int32_t n, const offset_entry& e) {
  row_series s = series_of(t, n);
  fmt::write(con, fmt::fixed<"(3x,i5,3x,a,3i5,f5.1)">(),
             {it(n), it(s.id), it(s.first), it(s.last), it(s.rings), it(e.diameter)});
}

}  // namespace

offsets_end read_offsets(const run_tables& r, pair_tables& t, int32_t k, std::string_view path,
                         std::string& why, offset_flaw* flaw) {
  const bool pith = r.offset_kind == pith_kind;
  fmt::write(con, fmt::fixed<"(/1x,'READING PITH ESTIMATE FILE :> ',a)">(), {it(r.offset_file_names(k))});
  if (pith)
    fmt::write(con, fmt::fixed<"(/1x,'SERIES#      ID    IYR  LYR   AGE   PITH   ')">(), {});
  else
    fmt::write(con, fmt::fixed<"(/1x,'SERIES#      ID    IYR  LYR   AGE   DIA.   ')">(), {});
  // A real descriptor for pith estimates keeps the whole part of the number
  // read; an integer descriptor for diameters reads whole centimetres.
  why = offsets_by_position(r, t, path, pith ? pith_row : diameter_row, flaw);
  if (!why.empty()) return offsets_end::bad_value;
  return t.offset_count == t.series_count ? offsets_end::ok : offsets_end::bad_count;
}

void offsets(const run_tables& r, pair_tables& t, int32_t k) {
  std::string why;
  offsets_end e = read_offsets(r, t, k, r.offset_file_names(k).trim(), why);
  if (e == offsets_end::ok) return;
  if (e == offsets_end::bad_value) {
    fmt::write(con, fmt::fixed<"(/1x,'Error offset data')">(), {});
    fmt::stop("", 1);
  }
  fmt::write(con, fmt::fixed<"(/,'Something is wrong in the state of Denmark')">(), {});
  fmt::write(con, fmt::fixed<"(1x,'The number of estimates/dia. values in file ',a)">(),
             {it(r.offset_file_names(k))});
  fmt::write(con, fmt::fixed<"(1x,'must equal the number of series in file : ',a)">(),
             {it(r.rw_file_names(k))});
  fmt::write(con, fmt::fixed<"(1x,'But in fact they do not!')">(), {});
  fmt::write(con, fmt::fixed<"(1x,'#series = ',i4,' #pith offsets = ',i4)">(),
             {it(t.series_count), it(t.offset_count)});
  fmt::write(con, fmt::fixed<"(1x,'Sorry, Program Terminating ')">(), {});
  fmt::stop("", 1);
}
