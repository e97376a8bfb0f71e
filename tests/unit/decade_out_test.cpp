// The direct decade-record writer against the general statement it stands
// for, and its rounding against the library's.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "format/format.h"
#include "files/io.h"
#include "files/records.h"
#include "output/decade_out.h"

namespace {

std::string general(const char id[8], int32_t year, const int32_t* v, int32_t n) {
  fio::memory_sink to;
  fio::text<8> tid(std::string_view(id, 8));
  const fio::item list[3] = {fio::it(tid), fio::it(year), fio::run(v, n)};
  fio::write_to(to, 0, fio::fixed<"(A8,I4,10I6)">(), {list, size_t(n > 0 ? 3 : 2)});
  return to.text;
}

std::string direct(const char id[8], int32_t year, const int32_t* v, int32_t n) {
  char line[72];
  return std::string(line, size_t(decade_record(id, year, v, n, line))) + "\n";
}

// Every field width's edges: the widest that fits, the first that does not,
// both signs, and the ends of the 32-bit range.
const int32_t edges[] = {0,       1,      -1,      9,       -9,      10,       999,     -999,
                         1000,    -1000,  9999,    -9999,   10000,   99999,    -99999,  100000,
                         -100000, 999999, 1000000, INT32_MAX, INT32_MIN, INT32_MIN + 1, 123456, -12345};

TEST(decade_record, agrees_with_the_statement_on_every_edge_and_count) {
  const char id[8] = {'P', '0', '1', 'S', '\0', '\xff', ' ', '#'};
  for (int32_t year : edges)
    for (int32_t n = 0; n <= 10; n++) {
      int32_t v[10];
      for (int32_t j = 0; j < 10; j++) v[j] = edges[size_t(j * 7 + n + year % 5 + 5) % std::size(edges)];
      ASSERT_EQ(direct(id, year, v, n), general(id, year, v, n)) << "year " << year << ", " << n;
    }
}

TEST(decade_record, agrees_with_the_statement_over_a_sweep_of_values) {
  // Every value from -120000 to 1100000, ten a record, and every year a
  // field of four columns can or cannot hold.
  const char id[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
  int32_t v[10];
  int32_t year = -1200;
  for (int32_t x = -120000; x <= 1100000; x += 10) {
    for (int32_t j = 0; j < 10; j++) v[j] = x + j;
    ASSERT_EQ(direct(id, year, v, 10), general(id, year, v, 10)) << x;
    year = year < 10100 ? year + 1 : -1200;
  }
}

TEST(thousandths, rounds_as_the_library_does) {
  auto library = [](float value) {
    const float p = value * 1000.0f;
    if (!(std::fabs(p) < 2147483520.0f)) return int32_t(INT32_MAX);
    return int32_t(std::lround(p));
  };
  // Halves exactly, the neighbours of halves, and a stride over every float.
  for (int32_t k = -200000; k <= 200000; k++) {
    const float half = (float(k) + 0.5f) / 1000.0f;
    for (float x : {half, std::nextafter(half, 0.0f), std::nextafter(half, 1e9f)})
      ASSERT_EQ(thousandths(x), library(x)) << x;
  }
  for (uint64_t bits = 0; bits <= 0xffffffffu; bits += 997) {
    const float x = std::bit_cast<float>(uint32_t(bits));
    ASSERT_EQ(thousandths(x), library(x)) << x;
  }
}

}  // namespace
