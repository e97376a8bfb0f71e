// Micro-benchmarks of the hot paths of a full-capacity run: one field, one
// decade line (through the statement and the direct reader), one decade
// record (through the statement and the direct writer), one result row,
// one summary row, one format text.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "files/channel.h"
#include "format/edit.h"
#include "format/format.h"
#include "files/io.h"
#include "format/text.h"
#include "input/decade.h"
#include "output/decade_out.h"

namespace {

// Widths, basal areas and increments of the sizes a real run writes.
float sample(int32_t i) {
  static const float v[8] = {0.92f, 290.864f, 0.0f, 1.23f, 17.250313f, 0.0417f, 104.8281f, 3.5e-5f};
  return v[i & 7] * (1.0f + float(i % 13) * 0.01f);
}

void f11_6(benchmark::State& s) {
  const fio::edit e{'F', 11, 6, -1, 0, false, false};
  char out[11];
  int32_t i = 0;
  for (auto _ : s) {
    fio::out_real(e, sample(i++), out);
    benchmark::DoNotOptimize(out);
  }
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK(f11_6);

void decade_line(benchmark::State& s) {
  const fio::text<80> line("P01S001 1860   147   138   151   125   144   122   164   183   158   130");
  const fio::program& f = fio::fixed<"(A,T9,I4,10I6)">();
  fio::text<8> id;
  int32_t year = 0, v[10];
  for (auto _ : s) {
    fio::read_internal(line.all(), f, {fio::it(id), fio::it(year), fio::run(v, 10)}, fio::on_err);
    benchmark::DoNotOptimize(v);
  }
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK(decade_line);

// The same line through the direct reader.
void decade_direct(benchmark::State& s) {
  const fio::text<80> line("P01S001 1860   147   138   151   125   144   122   164   183   158   130");
  char id[8];
  int32_t year = 0, v[10];
  for (auto _ : s) {
    ::decade_line(line.c, 80, id, year, v);
    benchmark::DoNotOptimize(v);
  }
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK(decade_direct);

// One decade record of a result file, through "(A8,I4,10I6)" and directly.
const char record_id[8] = {'P', '0', '1', 'S', '0', '0', '1', ' '};
const int32_t record_values[10] = {4433, 3877, 4055, 4879, 5392, 5252, 4409, 3731, 12, -9999};

void decade_record_statement(benchmark::State& s) {
  const fio::program& f = fio::fixed<"(A8,I4,10I6)">();
  fio::null_sink to;
  const fio::text<8> id(std::string_view(record_id, 8));
  int32_t year = 1860;
  for (auto _ : s) {
    const fio::item list[3] = {fio::it(id), fio::it(year), fio::run(record_values, 10)};
    fio::write_to(to, 0, f, {list, 3});
  }
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK(decade_record_statement);

void decade_record_direct(benchmark::State& s) {
  char line[72];
  for (auto _ : s) {
    ::decade_record(record_id, 1860, record_values, 10, line);
    benchmark::DoNotOptimize(line);
  }
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK(decade_record_direct);

// Rows go to a channel on /dev/null: the cost of the statement and the
// channel's buffer, not of a disk.
void column_row(benchmark::State& s) {
  fio::open_out(16, "/dev/null");
  const fio::program f = fio::compile("(1x,i4, 300f11.6)");
  float cells[300];
  for (int32_t i = 0; i < 300; i++) cells[i] = sample(i);
  int32_t y = 1;
  for (auto _ : s) {
    fio::write(16, f, {fio::it(y), fio::run(cells, 300)});
    y = y % 2010 + 1;
  }
  fio::close(16);
  s.SetItemsProcessed(s.iterations());
  s.SetBytesProcessed(s.iterations() * 3306);
}
BENCHMARK(column_row);

void summary_row(benchmark::State& s) {
  fio::open_out(16, "/dev/null");
  const fio::program& f = fio::fixed<"(1x,i5,100f12.6)">();
  float row[50];
  for (int32_t i = 0; i < 50; i++) row[i] = sample(i);
  int32_t y = 1;
  for (auto _ : s) {
    fio::write(16, f, {fio::it(y), fio::run(row, 50)});
    y = y % 2010 + 1;
  }
  fio::close(16);
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK(summary_row);

void format_text(benchmark::State& s) {
  for (auto _ : s) {
    fio::program p = fio::compile("(1x,i4, 300f11.6)");
    benchmark::DoNotOptimize(p);
  }
  s.SetItemsProcessed(s.iterations());
}
BENCHMARK(format_text);

}  // namespace

BENCHMARK_MAIN();
