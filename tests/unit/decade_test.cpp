// The direct decade-line reader against the general statement it stands for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "format/format.h"
#include "files/io.h"
#include "input/decade.h"

using namespace std::string_view_literals;

namespace {

struct decoded {
  bool ok = false;
  std::string id;
  int32_t year = 0;
  int32_t v[10] = {};
  bool operator==(const decoded& o) const {
    return ok == o.ok && id == o.id && year == o.year && !std::memcmp(v, o.v, sizeof v);
  }
};

decoded general(const std::string& line) {
  decoded d;
  fio::text<8> id;
  d.ok = fio::read_internal(line, fio::fixed<"(A,T9,I4,10I6)">(),
                            {fio::it(id), fio::it(d.year), fio::run(d.v, 10)}, fio::on_err) == fio::done;
  d.id = std::string(id.all());
  return d;
}

decoded direct(const std::string& line) {
  decoded d;
  char id[8];
  d.ok = decade_line(line.data(), int32_t(line.size()), id, d.year, d.v);
  d.id = std::string(id, 8);
  return d;
}

// Columns:     1-8     9-12  13-18 19-24 ...                           73-
TEST(decade_line, agrees_with_the_general_statement) {
  const struct {
    std::string_view line;
    bool taken;  // the direct reader decides it
  } rows[] = {
      {"P01S001 1860   147   138   151   125   144   122   164   183   158   130", true},
      {"P01S001 1860   147   138   151   125   144   122   164   183   158   130  extra", true},
      {"P01S001 1867   147   138   999", true},             // the line ends in a field
      {"P01S001 1867   147   1", true},
      {"P01S001", true},                                     // no fields at all: zeros
      {"P1", true},
      {"", true},
      {"                                                                        ", true},
      {"core\0\xff  1860   147"sv, true},                      // the identifier may hold anything
      {"P01S001 1860 1 47  147    14 7  1  4 7", true},      // blanks inside a number are dropped
      {"P01S001 1860147   138   ", true},                    // and after it
      {"P01S001 1860  -147   +38-  151", true},
      {"P01S001 1860  -147  +3-8   151", false},             // a sign after a digit
      {"P01S001 1860 -9999", true},
      {"P01S001  -25 -   5  +  7", true},                    // blanks after the sign
      {"P01S001 1860     -   138", false},                   // a sign alone
      {"P01S001 1860    +-   138", false},
      {"P01S001 1860   147,  138   151", false},             // a comma ends a field early
      {"P01S001 1860   1.5   138", false},
      {"P01S001 1860   147   138   15a", false},
      {"P01S001 1860   147\t  138", false},
      {"Site Vagli, Abies alba, measured 1994", false},
      {"P01S001 1860   147   138   151   125   144   122   164   183   158   13x", false},
      {"P01S001 1860   147   138   151   125   144   122   164   183   158   130x", true},
      {"P01S001 1860   147   138   151   125   144   122   164   183   158   130#", true},
      {"P01S001 18 0999999   138", true},
  };
  for (const auto& r : rows) {
    const std::string line(r.line);
    decoded want = general(line), got = direct(line);
    EXPECT_EQ(got.ok, r.taken) << '"' << line << '"';
    if (got.ok) {
      EXPECT_TRUE(got == want) << '"' << line << '"';
    }
  }
}

}  // namespace
