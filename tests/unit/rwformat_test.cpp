// The layouts of ring-width files other than the decade layout: how a file is
// told apart, what each reader hands over, and the one fault of a broken file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "rw_files.h"
#include "files/channel.h"
#include "input/rwcsv.h"
#include "input/rwformat.h"
#include "input/series.h"
#include "input/trrw.h"

namespace {

// What one call of read_table gave. Series handed over before a fault stay in s, so a failed
// outcome is told by ok and fault, not by an empty s.
struct outcome {
  bool ok = false;
  std::vector<rw_series> s;
  std::string fault;  // the message line, or empty
};

// Runs read_table over a text in memory and copies each series as it arrives. The taker returns
// true every time, so it never ends the reading itself. The messages are built for a file called
// "f", which is why the expected faults below begin with " File f".
outcome read(rwformat f, const std::string& text, int32_t capacity = max_year) {
  fio::memory_records src(text);
  outcome o;
  rw_fault fault;
  o.ok = read_table(f, src, capacity, [&](const rw_series& s) {
    o.s.push_back(s);
    return true;
  }, fault);
  // The fault is turned into a message only after a failure; after a success the text stays empty
  // and can be printed beside a failed ASSERT without misleading.
  if (!o.ok) o.fault = fault_message("f", fault);
  return o;
}

// Each text gets a record source of its own, so no case depends on how far an earlier sniff has
// read.
rwformat sniffed(const std::string& text) {
  fio::memory_records src(text);
  return sniff(src);
}

// One series as whole numbers of hundredths or thousandths of a millimetre.
struct ints {
  // One ints value is the common origin of the four writers below: the same identifier, first year
  // and whole numbers go into each layout, so what the readers return can be compared series by
  // series.
  std::string id;
  int32_t first;
  std::vector<int32_t> v;
  // Chooses the unit in every writer: the terminator of the decade layout, the Unit= line of
  // Heidelberg, the exponent -3 or -2 of compact, and three or two decimals in CSV. The numbers in
  // v stay the same.
  bool thousandths;
};

// The terminator also tells the precision, -9999 for thousandths and 999 for hundredths. It goes
// onto a copy of the values, so the caller's series keeps its own length for the other layouts.
// For example {100} in hundredths is written as the values 100 and 999.
std::string decade(const ints& s) {
  std::vector<int32_t> v = s.v;
  v.push_back(s.thousandths ? -9999 : 999);
  return decade_text(s.id, s.first, v);
}

// Writes a six-line header and then the DATA:Tree values, ten to a line in six columns each. The
// first year and the length are both given, so the reader needs no DateEnd= to place the series.
std::string heidelberg(const ints& s) {
  std::string t = "HEADER:\nKeyCode=" + s.id + "\nDateBegin=" + std::to_string(s.first) +
                  "\nLength=" + std::to_string(s.v.size()) + "\nUnit=" +
                  (s.thousandths ? "1/1000 mm" : "1/100 mm") + "\nDATA:Tree\n";
  char b[16];
  for (size_t i = 0; i < s.v.size(); i++) {
    std::snprintf(b, sizeof b, "%6d", s.v[i]);
    t += b;
    // A line ends after its tenth value and after the last one. With 20 values both tests hold at
    // i = 19 and still only one newline is written; with 21 the last value gets a line to itself.
    if (i % 10 == 9 || i + 1 == s.v.size()) t += "\n";
  }
  return t;
}

// The header states the count, the first year, the identifier, the power of ten of the unit and
// the layout of the value lines. (10F6.0) must agree with the loop below, ten values of six
// columns each; changing one without the other would make the reader cut the numbers in the wrong
// places.
std::string compact(const ints& s) {
  char b[128];
  std::snprintf(b, sizeof b, "%8d=N%8d=I %-48s%d(10F6.0)~\n", int(s.v.size()), s.first,
                s.id.c_str(), s.thousandths ? -3 : -2);
  std::string t = b;
  for (size_t i = 0; i < s.v.size(); i++) {
    std::snprintf(b, sizeof b, "%6d", s.v[i]);
    t += b;
    if (i % 10 == 9 || i + 1 == s.v.size()) t += "\n";
  }
  return t;
}

// Millimetres written with as many decimals as the unit has, one row a year.
std::string csv(const std::vector<ints>& all, char sep = ',') {
  // Both limits start outside the years used here, so the first series replaces them. The rows
  // then run from the earliest first year to the latest last year of all series: spans 1 to 20 and
  // 1 to 21 give 21 rows.
  int32_t lo = 99999, hi = -99999;
  std::string t = "Year";
  for (const auto& s : all) {
    t += sep + s.id;
    lo = std::min(lo, s.first);
    hi = std::max(hi, s.first + int32_t(s.v.size()) - 1);
  }
  t += "\n";
  char b[32];
  for (int32_t y = lo; y <= hi; y++) {
    t += std::to_string(y);
    for (const auto& s : all) {
      // The separator is written before the year is checked, so a series without a value in that
      // year leaves an empty cell and the row keeps as many fields as the header.
      t += sep;
      int32_t j = y - s.first;
      if (j < 0 || j >= int32_t(s.v.size())) continue;
      int32_t v = s.v[size_t(j)], d = s.thousandths ? 1000 : 100;
      // The sign is written apart from the digits because the whole part alone would lose it: -50
      // hundredths has whole part 0 and is written "-0.50". The remainder is padded with zeros, so
      // 1005 thousandths becomes "1.005" and not "1.5".
      std::snprintf(b, sizeof b, s.thousandths ? "%s%d.%03d" : "%s%d.%02d", v < 0 ? "-" : "",
                    std::abs(v) / d, std::abs(v) % d);
      std::string x = b;
      // A table separated by semicolons gets decimal commas, as in "1,23". With the comma as
      // separator the point has to stay, or one value would split into two fields.
      if (sep == ';') x[x.find('.')] = ',';
      t += x;
    }
    t += "\n";
  }
  return t;
}

// The values of each series of a decade file as trrw returns them.
std::vector<std::vector<float>> through_trrw(const std::string& text) {
  // The reference for the other layouts: the floats come from the decade reader itself, not from a
  // calculation repeated in the test.
  std::vector<std::vector<float>> out;
  for (const auto& s : reader().all(text)) out.push_back(s.v);
  return out;
}

}  // namespace

// Decade is the answer whenever no other layout claims the text, even for an empty file. For CSV a
// header is not enough: the first row must hold a number, so "1850,1.23,x" is taken as CSV
// although x is a fault for the reader, while "1850,NA" is not.
TEST(rwformat, sniff) {
  using f = rwformat;
  struct {
    const char* name;
    std::string text;
    rwformat want;
  } cases[] = {
      {"empty file", "", f::decade},
      {"decade lines", "ABC01   1853   100   110   999\n", f::decade},
      {"title lines first", "Some site\nABC01   1853   100   999\n", f::decade},
      {"a # block", std::string(79, ' ') + "#\nN         3      1850  (3F8.3)\n", f::decade},
      {"titles with commas and a year", "Pinus, Oregon\n1999, measured by J. Smith\nABC01   1853   100   999\n",
       f::decade},
      {"a comma in an identifier", "AB,01   1853   100   999\nAB,01   1853   100   999\n", f::decade},
      {"HEADER: after a decade line", "ABC01   1853   100   999\nHEADER:\n", f::decade},
      {"Heidelberg", "HEADER:\nKeyCode=A\n", f::heidelberg},
      {"Heidelberg after blank lines, in other case", "\n  \nheader:  \n", f::heidelberg},
      {"Heidelberg with a CRLF", "HEADER:\r\nKeyCode=A\r\n", f::heidelberg},
      {"compact", "      93=N    1898=I ZOC01A         -2(26F3.0)~\n", f::compact},
      {"compact header however broken", "  x=N -2(26F3.0)~  \n", f::compact},
      {"CSV", "Year,A,B\n1850,1.23,NA\n", f::csv},
      {"CSV written with row names", "\"\",\"A\"\n\"1850\",0.5\n", f::csv},
      {"CSV with semicolons", "Jahr;A;B\n1850;;1,23\n", f::csv},
      {"CSV whose first row breaks later", "Year,A,B\n1850,1.23,x\n", f::csv},
      {"CSV header and a row without a number", "Year,A\n1850,NA\n", f::decade},
  };
  for (const auto& c : cases) EXPECT_EQ(sniffed(c.text), c.want) << c.name;
}

// A batch run asks what a file that no layout claims is: what no layout
// reads is named, anything that may be a decade file is not.
TEST(rwformat, in_no_layout) {
  struct {
    const char* name;
    std::string text;
    rwformat form;
    const char* foreign;
  } cases[] = {
      {"empty", "", rwformat::decade, "empty"},
      {"blank lines only", "\n  \n", rwformat::decade, "empty"},
      {"a PDF", "%PDF-1.4\n%\xE2\xE3\n1 0 obj\n", rwformat::decade, "a PDF file"},
      {"markup", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n</svg>\n", rwformat::decade,
       "an XML file"},
      {"declared XML is TRiDaS's to read", "<?xml version=\"1.0\"?>\n<svg/>\n", rwformat::tridas, ""},
      {"binary", std::string("\x01\x02\x03\x00\x04\x05\nab\x06\x07\n", 13), rwformat::decade,
       "a binary file"},
      {"decade lines", "ABC01   1853   100   110   999\n", rwformat::decade, ""},
      {"title lines", "Some site\nmeasured in 1999\n", rwformat::decade, ""},
      {"Heidelberg", "HEADER:\nKeyCode=A\n", rwformat::heidelberg, ""},
  };
  for (const auto& c : cases) {
    fio::memory_records src(c.text);
    // Starts as a word no case expects, so an empty result shows that sniff has set the string and
    // not merely left it alone.
    std::string foreign = "unset";
    EXPECT_EQ(sniff(src, &foreign), c.form) << c.name;
    EXPECT_EQ(foreign, c.foreign) << c.name;
  }
}

// Hundredths and thousandths of the same values give the floats of the
// decade reader, bit for bit, in every layout; CSV written in millimetres.
TEST(rwformat, same_floats_as_a_decade_file) {
  // Forty series, hundredths for even k and thousandths for odd k, are put one after another in a
  // single text per layout. The readers therefore have to find where each series ends and change
  // the unit from one series to the next.
  std::vector<ints> all;
  for (int32_t k = 0; k < 40; k++) {
    ints s{"S" + std::to_string(k), 1 + k * 7, {}, k % 2 == 1};
    for (int32_t j = 0; j < 1950; j++) {
      // Walks through many different values without a random source. The remainders stay below
      // 9973 or 99991, so they are never negative, never meet the terminator -9999, and leave at
      // least one blank in a six-column field. For k = 1, j = 0 the value is 25350.
      int32_t v = (k * 1950 + j) * 13 % (k % 2 ? 99991 : 9973);
      s.v.push_back(v == 999 ? 998 : v);  // 999 would end a decade series
    }
    all.push_back(s);
  }
  std::string dec, fh, cp;
  for (const auto& s : all) {
    dec += decade(s);
    fh += heidelberg(s);
    cp += compact(s);
  }
  auto want = through_trrw(dec);
  // Has to stop the test here if it fails, since want[i] is read below for every series.
  ASSERT_EQ(want.size(), all.size());
  struct {
    const char* name;
    outcome got;
  } cases[] = {{"Heidelberg", read(rwformat::heidelberg, fh)},
               {"compact", read(rwformat::compact, cp)},
               {"CSV", read(rwformat::csv, csv(all))},
               {"CSV with semicolons", read(rwformat::csv, csv(all, ';'))}};
  for (auto& c : cases) {
    ASSERT_TRUE(c.got.ok) << c.name << c.got.fault;
    ASSERT_EQ(c.got.s.size(), all.size()) << c.name;
    for (size_t i = 0; i < all.size(); i++) {
      EXPECT_EQ(c.got.s[i].id, all[i].id) << c.name;
      EXPECT_EQ(c.got.s[i].first, all[i].first) << c.name;
      EXPECT_EQ(c.got.s[i].count, int32_t(all[i].v.size())) << c.name;
      // Vectors of floats are compared with ==, without a tolerance, so a reader that scales in
      // another order of operations can fail here by the last bit.
      EXPECT_EQ(c.got.s[i].values, want[i]) << c.name << " series " << i;
      // The precision the decade file's terminator would tell.
      EXPECT_EQ(c.got.s[i].decimals, all[i].thousandths ? 3 : 2) << c.name << " series " << i;
    }
  }
}

// Covers what the writers above never produce. A series given by its end is counted back:
// DateEnd=1902 with Length=3 starts in 1902 - 3 + 1 = 1900, and the zeros after the third value
// are not taken as data.
TEST(rwformat, series_as_handed_over) {
  using f = rwformat;
  struct {
    const char* name;
    rwformat form;
    std::string text;
    std::vector<std::string> ids;
    std::vector<int32_t> first, count, line;
    // Written as the float products the reader has to match, as in 1234.0f * 0.01f * 0.1f, because
    // the comparison is exact and a literal such as 1.234f may differ in the last bit. One value
    // with three decimals puts the whole CSV series in thousandths: 1,2 counts as 1200.
    std::vector<float> values;  // of the first series
  } cases[] = {
      {"Heidelberg: end date and length, comments, zero padding", f::heidelberg,
       "HEADER:\nKeyCode=QUSP0123456789 ; long\nDateEnd=1902\nLength=3\nSpecies=QUSP\nDATA:Tree\n"
       "   120   130   140     0     0     0     0     0     0     0\n\n",
       {"QUSP0123456789"}, {1900}, {3}, {1}, {120 * 0.01f, 130 * 0.01f, 140 * 0.01f}},
      {"Heidelberg: single values, then a second series", f::heidelberg,
       "HEADER:\nkeycode=A\nDateBegin=1900\nDateEnd=1901\nUnit=mm\nDATA:Single\n  2 ;x\n 3\n"
       "HEADER:\nKeyCode=B\nDateBegin=1950\nLength=1\nUnit=1/10 mm\nDATA:Single\n5\n",
       {"A", "B"}, {1900, 1950}, {2, 1}, {1, 9}, {2.0f, 3.0f}},
      {"Heidelberg: a unit written as a decimal", f::heidelberg,
       "HEADER:\nKeyCode=A\nDateBegin=1900\nLength=1\nUnit=0.001 mm\nDATA:Single\n1234\n",
       {"A"}, {1900}, {1}, {1}, {1234.0f * 0.01f * 0.1f}},
      {"compact: year before count, blank lines, thousandths", f::compact,
       "\n 1900=I 3=N A1\t-3(2F4.0)~\n 123 456\n   7\n\n2=N 5=I B -1(3F2.0)~\n 1 2\n",
       {"A1", "B"}, {1900, 5}, {3, 2}, {2, 6}, {123.0f * 0.01f * 0.1f, 456.0f * 0.01f * 0.1f, 7.0f * 0.01f * 0.1f}},
      {"CSV: quotes, NA, empty cells, spreadsheet leftovers", f::csv,
       "\"\",\"A \"\"x\"\"\",B,C,\n\"1900\",NA,0.5,,\n1901,1.25,0.7,,\n1902,1.5,,,\n,,,,\n",
       {"A \"x\"", "B", "C"}, {1901, 1900, 1900}, {2, 2, 0}, {3, 2, 1}, {125 * 0.01f, 150 * 0.01f}},
      {"CSV: the finest value sets the precision of its series", f::csv,
       "Year;A\n1900;1,2\n1901;1,23\n1902;1.234\n",
       {"A"}, {1900}, {3}, {2}, {1200.0f * 0.01f * 0.1f, 1230.0f * 0.01f * 0.1f, 1234.0f * 0.01f * 0.1f}},
      {"CSV: finer than thousandths, the nearest float", f::csv,
       "Year,A\n1900,1.2300000190734863\n1901,2e-1\n",
       {"A"}, {1900}, {2}, {2}, {1.23f, 0.2f}},
  };
  for (const auto& c : cases) {
    auto o = read(c.form, c.text);
    ASSERT_TRUE(o.ok) << c.name << ": " << o.fault;
    ASSERT_EQ(o.s.size(), c.ids.size()) << c.name;
    for (size_t i = 0; i < o.s.size(); i++) {
      EXPECT_EQ(o.s[i].id, c.ids[i]) << c.name;
      EXPECT_EQ(o.s[i].first, c.first[i]) << c.name;
      EXPECT_EQ(o.s[i].count, c.count[i]) << c.name;
      EXPECT_EQ(o.s[i].line, c.line[i]) << c.name;
    }
    EXPECT_EQ(o.s[0].values, c.values) << c.name;
  }
}

// A series of more values than the reader may store is handed over with one
// value too many and nothing stored, and the reading ends there.
TEST(rwformat, capacity) {
  // One series exactly at the capacity of 20 and one a single value over it. The long one stands
  // between two that fit, so a reader that skipped it and went on would hand over three series.
  ints fits{"C", 1, std::vector<int32_t>(20, 100), false}, over = fits;
  over.v.push_back(100);
  struct {
    const char* name;
    rwformat form;
    std::string text;
  } cases[] = {{"Heidelberg", rwformat::heidelberg, heidelberg(fits) + heidelberg(over) + heidelberg(fits)},
               {"compact", rwformat::compact, compact(fits) + compact(over) + compact(fits)},
               {"CSV", rwformat::csv, csv({fits, over, fits})}};
  for (const auto& c : cases) {
    auto o = read(c.form, c.text, 20);
    // Too many values are not a fault of the file: the read succeeds, and the caller has to
    // compare the count with its capacity to notice.
    ASSERT_TRUE(o.ok) << c.name << o.fault;
    ASSERT_EQ(o.s.size(), 2u) << c.name;
    EXPECT_EQ(o.s[0].count, 20) << c.name;
    EXPECT_EQ(o.s[0].values.size(), 20u) << c.name;
    EXPECT_EQ(o.s[1].count, 21) << c.name;
    EXPECT_TRUE(o.s[1].values.empty()) << c.name;
  }
}

TEST(rwformat, taker_stops_the_reading) {
  ints s{"C", 1, {100}, false};
  for (auto [form, text] : {std::pair{rwformat::heidelberg, heidelberg(s) + heidelberg(s)},
                            std::pair{rwformat::compact, compact(s) + compact(s)},
                            std::pair{rwformat::csv, csv({s, s})}}) {
    fio::memory_records src(text);
    rw_fault fault;
    int n = 0;
    // The taker raises n to 1 and returns false on its first call, as 1 < 1 does not hold. Being
    // stopped by the taker still counts as success, and n staying at 1 shows that the second
    // series was not offered.
    EXPECT_TRUE(read_table(form, src, max_year, [&](const rw_series&) { return ++n < 1; }, fault));
    EXPECT_EQ(n, 1);
  }
}

TEST(rwformat, a_broken_file_names_series_and_line) {
  using f = rwformat;
  const std::string h = "HEADER:\nKeyCode=A1\nDateBegin=1900\nLength=3\n";
  struct {
    rwformat form;
    std::string text, want;
  } cases[] = {
      {f::heidelberg, h, " File f, series A1, line 1: a HEADER: block without its DATA: block"},
      {f::heidelberg, h + "HEADER:\n", " File f, series A1, line 1: a HEADER: block without its DATA: block"},
      {f::heidelberg, h + "DATA:Tree\n   100   200\n\n",
       " File f, series A1, line 7: 2 values where the header declares 3"},
      {f::heidelberg, h + "DATA:Tree\n   100   200   300   400\n",
       " File f, series A1, line 6: more values than the header declares (3)"},
      {f::heidelberg, h + "DATA:Tree\n   100   2x0   300\n", " File f, series A1, line 6: \"2x0\" is not a whole number"},
      {f::heidelberg, h + "DATA:Tree\n   100         300\n",
       " File f, series A1, line 6: a value is missing before columns 13-18"},
      {f::heidelberg, h + "DATA:Tree\n   100   200   300" + std::string(48, ' ') + "     0\n",
       " File f, series A1, line 6: more than ten values on the line"},
      {f::heidelberg, h + "DATA:Single\n1.5\n", " File f, series A1, line 6: \"1.5\" is not a whole number"},
      {f::heidelberg, h + "DATA:Chrono\n", " File f, series A1, line 5: DATA:Chrono blocks are not read; only DATA:Tree and DATA:Single are"},
      {f::heidelberg, h + "DATA:Single\n1\n2\n3\nDATA:Single\n",
       " File f, series A1, line 9: a DATA: line without its HEADER: block"},
      {f::heidelberg, "HEADER:\nDateBegin=1900\nLength=1\nDATA:Single\n1\n",
       " File f, line 1: the header gives no KeyCode="},
      {f::heidelberg, "HEADER:\nKeyCode=A\nKeyCode=B\n", " File f, series A, line 3: KeyCode= given twice"},
      {f::heidelberg, "HEADER:\nKeyCode=A\nLength=1\nDATA:Single\n1\n",
       " File f, series A, line 1: the header gives neither DateBegin= nor DateEnd="},
      {f::heidelberg, "HEADER:\nKeyCode=A\nDateBegin=1900\nDATA:Single\n1\n",
       " File f, series A, line 1: the header gives no Length= and not both dates"},
      {f::heidelberg, "HEADER:\nKeyCode=A\nDateBegin=1900\nDateEnd=1902\nLength=2\nDATA:Single\n1\n",
       " File f, series A, line 1: Length=2 disagrees with DateBegin=1900 and DateEnd=1902"},
      {f::heidelberg, "HEADER:\nKeyCode=A\nDateBegin=19o0\nLength=1\nDATA:Single\n1\n",
       " File f, series A, line 1: DateBegin=19o0 is not a year"},
      {f::heidelberg, "HEADER:\nKeyCode=A\nDateBegin=1900\nLength=-1\nDATA:Single\n",
       " File f, series A, line 1: Length=-1 is not a count"},
      {f::heidelberg, "HEADER:\nKeyCode=A\nDateBegin=1900\nLength=1\nUnit=inch\nDATA:Single\n1\n",
       " File f, series A, line 1: Unit=inch is not a unit this reader knows"},
      {f::compact, "3=N 1900=I A1 -2(2F4.0)~\n 100 200\n",
       " File f, series A1, line 2: the file ends after 2 of 3 values"},
      {f::compact, "3=N 1900=I A1 -2(2F4.0)~\n 100\n", " File f, series A1, line 2: no value in columns 5-8"},
      {f::compact, "3=N 1900=I A1 -2(2F4.0)~\n 100 2o0\n", " File f, series A1, line 2: \"2o0\" is not a whole number"},
      {f::compact, "3=N 1900=I A1 -2(2F4.0)~\n 100 200  300\n",
       " File f, series A1, line 2: more on the line than its layout holds"},
      {f::compact, "3=N 1900=I A1 -2(2F4.0)~\n 100 200\n 300\nnext\n",
       " File f, line 4: a series header such as \"93=N 1898=I ID -2(26F3.0)~\" was expected"},
      {f::compact, "3=N 1900=N A1 -2(2F4.0)~\n", " File f, line 1: the series header is not understood"},
      {f::compact, "3=N 1900=I A1 -2(2E4.0)~\n", " File f, line 1: the series header is not understood"},
      {f::csv, "Year,A,B\n1900,1,2\n1901,1,x\n", " File f, series B, line 3: \"x\" is not a number"},
      {f::csv, "Year;A\n1900;1.5\n1901;1;5\n", " File f, line 3: more fields than the header names"},
      {f::csv, "Year,A,B\n1900,1\n", " File f, line 2: 2 fields where the header names 3"},
      {f::csv, "Year,A\n1900,1\n1902,1\n", " File f, line 3: year 1902 follows year 1900; each year needs its row"},
      {f::csv, "Year,A\n1900,1\nabc,1\n", " File f, line 3: \"abc\" is not a year"},
      {f::csv, "Year,A\n1900,1\n1901,NA\n1902,1\n", " File f, series A, line 4: no value for 1901 inside the series"},
      {f::csv, "Year,A,,B\n1900,1,2,3\n", " File f, line 1: field 3 of the header is empty"},
      {f::csv, "Year,\"A\n1900,1\n", " File f, line 1: a quote is left open"},
      {f::csv, "Year,A\n", " File f, line 1: the table holds no rows of years"},
      {f::csv, "Year,A\n1900,1e999\n", " File f, series A, line 2: \"1e999\" is not a number"},
      {f::csv, "Year,A\n1900,123456789012345678901234567x\n",
       " File f, series A, line 2: \"123456789012345678901234...\" is not a number"},
  };
  for (const auto& c : cases) {
    auto o = read(c.form, c.text);
    EXPECT_FALSE(o.ok) << c.text;
    EXPECT_EQ(o.fault, c.want) << c.text;
  }
}

// Blanks around a field are dropped but those inside quotes are kept, a doubled quote stands for
// one, and a quote in the middle of an unquoted field is an ordinary character. A separator at the
// end of the line opens one more, empty field, so the second case has three.
TEST(rwformat, fields) {
  struct {
    std::string line;
    char sep;
    std::vector<std::string> want;
  } cases[] = {
      {"a,b,,c", ',', {"a", "b", "", "c"}},
      {" a , \"b, c\" ,", ',', {"a", "b, c", ""}},
      {"\"say \"\"hi\"\"\";x", ';', {"say \"hi\"", "x"}},
      {"\" padded \",x", ',', {" padded ", "x"}},
      {"a\"b,c", ',', {"a\"b", "c"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    EXPECT_TRUE(split_fields(c.line, c.sep, got)) << c.line;
    EXPECT_EQ(got, c.want) << c.line;
  }
}

// The series loop files a CSV table like a decade file, keeps the identifiers
// as written for its caller, and shows which series are stored alike.
TEST(rwformat, series_loop) {
  // Must live until read_series has returned, because the file name is looked up in memory only
  // while this object exists.
  test_files files;
  const std::string name = files.add("Year,PINUS001A,OAK2,PINUS001B\n1900,1.25,NA,0.5\n1901,1.5,2,0.75\n");
  std::vector<std::string> written;
  const series_file f = read_series(name, name30(name), nullptr, &written);
  ASSERT_EQ(f.count(), 3);
  // The only place where the first and third series still differ, since the stored identifiers are
  // cut to eight characters: PINUS001A and PINUS001B both become PINUS001.
  EXPECT_EQ(written, (std::vector<std::string>{"PINUS001A", "OAK2", "PINUS001B"}));
  EXPECT_EQ(f.all[0].id.all(), "PINUS001");
  // NA in the row of 1900 moves the start of OAK2 to 1901, so its first and last year are the
  // same.
  EXPECT_EQ(f.all[1].first, 1901);
  EXPECT_EQ(f.all[1].last(), 1901);
  EXPECT_EQ(f.all[0].width(1901), 150 * 0.01f);
  // The years of the file span all its series together: 1900 comes from the two PINUS columns,
  // although OAK2 starts a year later.
  EXPECT_EQ(f.first, 1900);
  EXPECT_EQ(f.last, 1901);
  // The first and the third are stored alike.
  EXPECT_EQ(f.all[0].id.all(), f.all[2].id.all());
  EXPECT_NE(f.all[0].id.all(), f.all[1].id.all());
}
