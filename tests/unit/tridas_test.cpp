// TRiDaS documents: how they are told apart, the series and what is recorded
// beside them as the reader hands them over, and the one fault of a document
// that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/channel.h"
#include "input/rwformat.h"
#include "input/tridas.h"
#include "input/tridas_terms.h"
#include "model/limits.h"

namespace {

std::string doc(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<tridas xmlns=\"http://www.tridas.org/1.2.2\">\n<project><title>P</title>\n" +
         body + "</project></tridas>\n";
}

// A measurement series of ring widths: the values as written, in the unit.
std::string measurement(const std::string& title, const std::string& first, const std::string& unit,
                   const std::vector<std::string>& values, const std::string& extra = "") {
  // first and unit are whole elements, not bare values, so a case can leave them out, double them
  // or spell them wrongly. No newline is added before the closing tag, which keeps a series on one
  // line of the document.
  std::string t = "<measurementSeries><title>" + title + "</title>" + extra +
                  "<interpretation>" + first + "</interpretation><values>"
                  "<variable normalTridas=\"ring width\"/>" + unit;
  // Values are pasted in as text, so a case can also write one that is no number, such as "1,5".
  for (const auto& v : values) t += "<value value=\"" + v + "\"/>";
  return t + "</values></measurementSeries>\n";
}

std::string ad(int y) { return "<firstYear suffix=\"AD\">" + std::to_string(y) + "</firstYear>"; }
const std::string hundredths = "<unit normalTridas=\"1/100th millimetres\"/>";

// Levels of the hierarchy around their contents.
std::string element(const std::string& title, const std::string& inner, const std::string& extra = "") {
  return "<element><title>" + title + "</title>" + extra + inner + "</element>\n";
}
std::string sample(const std::string& title, const std::string& inner) {
  return "<sample><title>" + title + "</title>" + inner + "</sample>\n";
}
std::string radius(const std::string& title, const std::string& inner, const std::string& extra = "") {
  return "<radius><title>" + title + "</title>" + extra + inner + "</radius>\n";
}
std::string object(const std::string& inner) { return "<object><title>O</title>" + inner + "</object>\n"; }
// One element, sample and radius around a series.
std::string tree(const std::string& title, const std::string& ms, const std::string& extra = "") {
  // The extra text lands in the element, beside the sample. What belongs to the series goes
  // through the extra of measurement() instead, and what belongs to the radius through radius().
  return element(title, sample("1", radius("1", ms)), extra);
}

// The result of one reading: s is what the reader handed over, and fault stays empty unless the
// reading failed.
struct outcome {
  bool ok = false;
  std::vector<tridas_series> s;
  std::string fault;
};

// The message is built with the fixed name f.xml, so expected faults can be compared as whole
// strings. Without a capacity given, the limit is max_year values.
outcome read(const std::string& text, int32_t capacity = max_year) {
  outcome o;
  rw_fault f;
  o.ok = read_tridas(text, capacity, o.s, f);
  if (!o.ok) o.fault = fault_message("f.xml", f);
  return o;
}

std::vector<std::string> ids(const outcome& o) {
  std::vector<std::string> v;
  for (const auto& s : o.s) v.push_back(s.rings.id);
  return v;
}

}  // namespace

// The claim is made from a single line. A declaration or a comment is enough, whatever root may
// follow; a root must be named tridas in full, with or without a prefix, so <tridasx> is refused.
TEST(tridas, claims_its_declaration_or_root) {
  struct {
    const char* line;
    bool claims;
  } cases[] = {
      {"<?xml version=\"1.0\"?>", true},
      {"  <?xml version='1.0' encoding='UTF-8'?>", true},
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", true},
      {"<tridas xmlns=\"http://www.tridas.org/1.2.2\">", true},
      {"<tridas>", true},
      {"<t:tridas xmlns:t=\"http://www.tridas.org/1.2\">", true},
      {"<!-- measured 2024 -->", true},
      {"<tridasx>", false},
      {"<html>", false},
      {"ABC01   1853   100   999", false},
      {"HEADER:", false},
  };
  for (const auto& c : cases) EXPECT_EQ(tridas_claims(c.line), c.claims) << c.line;
  // The empty first line must not decide the layout: sniff passes over it and finds the
  // declaration on the second.
  fio::memory_records src("\n<?xml version=\"1.0\"?>\n<tridas/>\n");
  EXPECT_EQ(sniff(src), rwformat::tridas);
}

// Every unit of the standard, and values written as decimals: hundredths and
// thousandths give the decade reader's floats bit for bit.
TEST(tridas, units_convert_as_the_decade_reader_does) {
  struct {
    const char* unit;
    // The precision is settled for the whole series, not value by value. Beside "0.671" the value
    // "0.5" is taken as 500 thousandths, while in the list with "0.67" a plain "1" is 100
    // hundredths.
    std::vector<std::string> written;
    // Written with the same float steps as the conversion, since the rounding counts: 67 * 0.01f
    // is not the float 0.67f. A twentieth is 5 hundredths, so 3 of them are 15 * 0.01f. Values
    // finer than thousandths, or with an exponent, are expected as the plain float of their text.
    std::vector<float> want;
  } cases[] = {
      {"<unit normalTridas=\"1/100th millimetres\"/>", {"67", "0", "1234"}, {67 * 0.01f, 0.0f, 1234 * 0.01f}},
      {"<unit normalTridas=\"millimetres\"/>", {"0.67", "0", "12.3", "1"},
       {67 * 0.01f, 0.0f, 1230 * 0.01f, 100 * 0.01f}},
      {"<unit normalTridas=\"millimetres\"/>", {"0.671", "0.5"}, {671 * 0.01f * 0.1f, 500 * 0.01f * 0.1f}},
      {"<unit normalTridas=\"micrometres\"/>", {"670", "1234"}, {670 * 0.01f * 0.1f, 1234 * 0.01f * 0.1f}},
      {"<unit normalTridas=\"1/10th millimetres\"/>", {"7", "12"}, {70 * 0.01f, 120 * 0.01f}},
      {"<unit normalTridas=\"1/20th millimetres\"/>", {"3"}, {15 * 0.01f}},
      {"<unit normalTridas=\"1/50th millimetres\"/>", {"3"}, {6 * 0.01f}},
      {"<unit normalTridas=\"centimetres\"/>", {"0.12"}, {120 * 0.01f}},
      {"<unit normalTridas=\"metres\"/>", {"0.0012"}, {120 * 0.01f}},
      {"<unit>0.01 mm</unit>", {"67"}, {67 * 0.01f}},
      {"<unit>\xC2\xB5m</unit>", {"5"}, {5 * 0.01f * 0.1f}},
      {"<unit normalTridas=\"millimetres\"/>", {"0.12345"}, {0.12345f}},
      {"<unit normalTridas=\"millimetres\"/>", {"1.5e-1"}, {0.15f}},
  };
  for (const auto& c : cases) {
    outcome o = read(doc(object(tree("A", measurement("1", ad(1900), c.unit, c.written)))));
    ASSERT_TRUE(o.ok) << c.unit << o.fault;
    // Asserted rather than expected, because the next line takes the first element.
    ASSERT_EQ(o.s.size(), 1u);
    // The vectors are compared exactly, with no tolerance, so a conversion that rounds differently
    // fails here.
    EXPECT_EQ(o.s[0].rings.values, c.want) << c.unit << " " << c.written[0];
  }
}

// Years before AD 1 are astronomical: 1 BC is year 0; BP counts back from 1950.
TEST(tridas, years_with_their_suffix) {
  // A BC year n becomes 1 - n, so 5 BC is -4; a BP year n becomes 1950 - n, so 2000 BP is -50. The
  // suffix may be in small letters, and a year without one counts as AD.
  struct {
    const char* first;
    // Every case has three values, so a last year given must be the first plus 2. From 5 BC, which
    // is -4, that is -2, or 3 BC; from 1 BC, which is 0, it is AD 2. This shows that the count
    // runs through year 0 without a gap.
    const char* last;  // empty: none given
    int32_t want;
  } cases[] = {
      {"<firstYear suffix=\"AD\">1</firstYear>", "<lastYear suffix=\"AD\">3</lastYear>", 1},
      {"<firstYear suffix=\"BC\">1</firstYear>", "<lastYear suffix=\"AD\">2</lastYear>", 0},
      {"<firstYear suffix=\"BC\">5</firstYear>", "<lastYear suffix=\"BC\">3</lastYear>", -4},
      {"<firstYear suffix=\"BP\">100</firstYear>", "<lastYear suffix=\"AD\">1852</lastYear>", 1850},
      {"<firstYear suffix=\"BP\">2000</firstYear>", "", -50},
      {"<firstYear suffix=\"ad\">1850</firstYear>", "", 1850},
      {"<firstYear>1850</firstYear>", "", 1850},
  };
  for (const auto& c : cases) {
    outcome o = read(doc(object(tree("A", measurement("1", std::string(c.first) + c.last, hundredths,
                                                 {"10", "20", "30"})))));
    ASSERT_TRUE(o.ok) << c.first << o.fault;
    EXPECT_EQ(o.s[0].rings.first, c.want) << c.first;
    EXPECT_EQ(o.s[0].rings.count, 3);
  }
}

// Identifiers as read.tridas makes them from the titles of the levels that
// tell the series apart.
TEST(tridas, identifiers_from_the_titles) {
  // The series differ in nothing but their title, so an identifier can come only from the titles
  // around and in them.
  const auto ms = [](const char* t) { return measurement(t, ad(1900), hundredths, {"1"}); };
  struct {
    const char* name;
    // A level adds its title only where it tells series apart. Tree 01 has two cores and gives 01A
    // and 01B; tree 02 has one, so its core's title "1" is left off. A series alone in its
    // document takes its own title, S, and not that of its tree, T.
    std::string body;
    // Identifiers in the order of the document. Blanks at the ends of a title go and runs within
    // it, line breaks included, become one, so " 0 1\n A " gives "0 1 A".
    std::vector<std::string> want;
  } cases[] = {
      {"one series a tree, as write.tridas writes", object(tree("01A", ms("1")) + tree("01B", ms("1"))),
       {"01A", "01B"}},
      {"one series alone: its own title", object(tree("T", ms("S"))), {"S"}},
      {"two cores of one tree", object(element("T", sample("a", radius("1", ms("1"))) + sample("b", radius("1", ms("1"))))),
       {"a", "b"}},
      {"two radii of one core", object(element("T", sample("c", radius("r1", ms("1")) + radius("r2", ms("1"))))),
       {"r1", "r2"}},
      {"two series of one radius", object(tree("T", ms("x") + ms("y"))), {"x", "y"}},
      {"trees and cores",
       object(element("01", sample("A", radius("1", ms("1"))) + sample("B", radius("1", ms("1")))) +
              tree("02", ms("1"))),
       {"01A", "01B", "02"}},
      {"trees of several objects", object(tree("N1", ms("1"))) + object(object(tree("S1", ms("1")))),
       {"N1", "S1"}},
      {"titles with blanks squeezed", object(tree(" 0 1\n A ", ms("1")) + tree("B", ms("1"))), {"0 1 A", "B"}},
  };
  for (const auto& c : cases) {
    outcome o = read(doc(c.body));
    ASSERT_TRUE(o.ok) << c.name << o.fault;
    EXPECT_EQ(ids(o), c.want) << c.name;
  }
}

// What is read and what is passed over.
TEST(tridas, series_read_and_passed_over) {
  // Dated and with a unit, but of earlywood, so it is left out for its variable alone.
  const std::string early = "<measurementSeries><title>E</title><interpretation>" + ad(1900) +
                            "</interpretation><values><variable normalTridas=\"earlywood width\"/>" +
                            hundredths + "<value value=\"5\"/></values></measurementSeries>";
  // Ring widths with no year at all are passed over without a fault; a year that is there but
  // cannot be read is a fault, as the faults test shows.
  const std::string undated = "<measurementSeries><title>U</title><values><variable normalTridas=\"ring width\"/>" +
                              hundredths + "<value value=\"5\"/></values></measurementSeries>";
  // A derived series without a unit is passed over, whereas a measurement series of ring widths
  // marked unitless stops the reading.
  const std::string chronology = "<derivedSeries><title>C</title><interpretation>" + ad(1900) +
                                 "</interpretation><values><variable normalTridas=\"ring width\"/><unitless/>"
                                 "<value value=\"0.98\"/></values></derivedSeries>";
  // This derived series has widths in millimetres and a first year, and so is read like a measured
  // one.
  const std::string mean = "<derivedSeries><title>M</title><interpretation>" + ad(1901) +
                           "</interpretation><values><variable normalTridas=\"ring width\"/>"
                           "<unit normalTridas=\"millimetres\"/><value value=\"1.5\"/></values></derivedSeries>";
  // The first group is latewood and holds an "x", which must not be reported as a bad number since
  // the group is not read. The second names its variable in the element's text, with a capital,
  // and is still known as ring width.
  const std::string two_groups = "<measurementSeries><title>G</title><interpretation>" + ad(1900) +
                                 "</interpretation><values><variable normalTridas=\"latewood width\"/>" + hundredths +
                                 "<value value=\"x\"/></values><values><variable>Ring width</variable>" + hundredths +
                                 "<value value=\"7\"/></values></measurementSeries>";
  outcome o = read(doc(object(tree("A", early + undated + two_groups) + tree("B", measurement("1", ad(1950), hundredths, {"3"}))) +
                   chronology + mean));
  ASSERT_TRUE(o.ok) << o.fault;
  // Tree A holds three series, but only one is read, so its identifier is the tree's title and not
  // G: series passed over do not count when titles are chosen.
  EXPECT_EQ(ids(o), (std::vector<std::string>{"A", "B", "M"}));
  EXPECT_EQ(o.s[0].rings.values, std::vector<float>{7 * 0.01f});
  EXPECT_EQ(o.s[2].rings.first, 1901);
  EXPECT_EQ(o.s[2].rings.values, std::vector<float>{150 * 0.01f});
  // The derived series stands in the project, outside any element, so there is no tree to record.
  EXPECT_EQ(o.s[2].recorded.tree, "");
}

// What is recorded can sit at three levels: in the series (T1), in its radius (T2) and, for the
// diameter, in the element. T3 has nothing, which must come out as not known.
TEST(tridas, recorded_beside_each_series) {
  const std::string wood = "<woodCompleteness><pith presence=\"absent\"/><heartwood presence=\"complete\">"
                           "<missingHeartwoodRingsToPith>12</missingHeartwoodRingsToPith></heartwood>"
                           "<sapwood presence=\"complete\"/><bark presence=\"present\"/></woodCompleteness>";
  // Here "unknown" for the bark has to read as nothing recorded, not as bark that is absent.
  const std::string pith = "<woodCompleteness><pith presence=\"complete\"/><bark presence=\"unknown\"/></woodCompleteness>";
  const std::string dims_mm = "<dimensions><unit normalTridas=\"millimetres\"/><diameter>312</diameter></dimensions>";
  const std::string dims_cm = "<dimensions><unit>cm</unit><diameter>18.5</diameter></dimensions>";
  const std::string ms = measurement("1", ad(1900), hundredths, {"1"}, wood);
  const std::string body = object(tree("T1", ms, dims_mm) +
                                  element("T2", sample("1", radius("1", measurement("1", ad(1900), hundredths, {"1"}), pith)),
                                          dims_cm) +
                                  tree("T3", measurement("1", ad(1900), hundredths, {"1"})));
  outcome o = read(doc(body));
  ASSERT_TRUE(o.ok) << o.fault;
  ASSERT_EQ(o.s.size(), 3u);
  const recorded_offsets& a = o.s[0].recorded;
  EXPECT_EQ(a.series, "T1");
  // An empty optional does not equal false, so this holds only if the absent pith was really
  // recorded.
  EXPECT_EQ(a.pith, false);
  EXPECT_EQ(a.rings_to_pith, 12);
  EXPECT_EQ(a.bark, true);
  // 312 mm are 31.2 cm; the 18.5 of the second tree is in centimetres already and stays as it is.
  EXPECT_EQ(a.diameter_cm, 31.2f);
  EXPECT_EQ(a.tree, "T1");
  const recorded_offsets& b = o.s[1].recorded;  // the radius' woodCompleteness
  EXPECT_EQ(b.pith, true);
  EXPECT_EQ(b.rings_to_pith, std::nullopt);
  EXPECT_EQ(b.bark, std::nullopt);
  EXPECT_EQ(b.diameter_cm, 18.5f);
  const recorded_offsets& c = o.s[2].recorded;
  // Without a record the fields are empty rather than false or 0, which would be statements about
  // the wood.
  EXPECT_EQ(c.pith, std::nullopt);
  EXPECT_EQ(c.diameter_cm, std::nullopt);
  EXPECT_EQ(c.tree, "T3");
}

// With a capacity of 3, A just fits and B is one value too long. B is still listed with its count
// but without its values, C after it is not listed, and the reading succeeds: the length is left
// for the caller to judge.
TEST(tridas, a_series_past_the_capacity_ends_the_list) {
  outcome o = read(doc(object(tree("A", measurement("1", ad(1900), hundredths, {"1", "2", "3"})) +
                              tree("B", measurement("1", ad(1900), hundredths, {"1", "2", "3", "4"})) +
                              tree("C", measurement("1", ad(1900), hundredths, {"1"})))),
                   3);
  ASSERT_TRUE(o.ok) << o.fault;
  ASSERT_EQ(o.s.size(), 2u);
  EXPECT_EQ(o.s[0].rings.count, 3);
  EXPECT_EQ(o.s[1].rings.count, 4);
  EXPECT_TRUE(o.s[1].rings.values.empty());
}

TEST(tridas, faults) {
  // Puts the faulty series in tree A and a sound one in tree B, so each case also shows that one
  // fault fails the whole document.
  const auto one = [](const std::string& first, const std::string& unit, const std::vector<std::string>& v,
                      const std::string& extra = "") {
    return doc(object(tree("A", measurement("S", first, unit, v, extra)) + tree("B", measurement("1", ad(1900), hundredths, {"1"}))));
  };
  struct {
    const char* name;
    std::string text;
    // The whole message, leading blank included. The path gives the titles of element, sample,
    // radius and series, as in A/1/1/S, and leaves out the object. A fault of the document as a
    // whole names the line of the root, which is 2 under doc().
    const char* want;
  } cases[] = {
      {"not well formed", "<?xml version=\"1.0\"?>\n<tridas>\n<project>\n</tridas>\n",
       " File f.xml, line 4: the XML is not well formed: mismatched tag at column 3"},
      {"an empty file", "", " File f.xml, line 1: the XML is not well formed: no element found at column 1"},
      {"another root", "<?xml version=\"1.0\"?>\n<html/>\n", " File f.xml, line 2: the root element is <html>, not <tridas>"},
      {"no ring-width series", doc(object("")), " File f.xml, line 2: the TRiDaS document holds no dated ring-width series"},
      {"a value not a number", one(ad(1900), hundredths, {"12", "1,5"}),
       " File f.xml, series A/1/1/S, line 4: \"1,5\" is not a number"},
      {"a value without its number", doc(object(tree("A", "<measurementSeries><title>1</title><values><value/></values></measurementSeries>"))),
       " File f.xml, series A/1/1/1, line 4: a <value> without its value"},
      {"a unit that cannot be converted", one(ad(1900), "<unit>inches</unit>", {"1"}),
       " File f.xml, series A/1/1/S, line 4: the unit \"inches\" cannot be converted to millimetres"},
      {"ring widths without a unit", one(ad(1900), "<unitless/>", {"1"}),
       " File f.xml, series A/1/1/S, line 4: the ring widths have no unit"},
      {"a suffix that cannot be placed", one("<firstYear suffix=\"BCE\">12</firstYear>", hundredths, {"1"}),
       " File f.xml, series A/1/1/S, line 4: the year 12 \"BCE\" cannot be placed; the suffixes are AD, BC and BP"},
      {"year 0 AD", one("<firstYear suffix=\"AD\">0</firstYear>", hundredths, {"1"}),
       " File f.xml, series A/1/1/S, line 4: the year 0 \"AD\" cannot be placed; the suffixes are AD, BC and BP"},
      {"a year not a number", one("<firstYear suffix=\"AD\">c. 1850</firstYear>", hundredths, {"1"}),
       " File f.xml, series A/1/1/S, line 4: <firstYear> \"c. 1850\" is not a year"},
      {"the last year disagrees", one(ad(1900) + "<lastYear suffix=\"AD\">1903</lastYear>", hundredths, {"1", "2"}),
       " File f.xml, series A/1/1/S, line 4: 2 values from 1900 AD do not end in <lastYear> 1903 AD"},
      {"no values", one(ad(1900), hundredths, {}), " File f.xml, series A/1/1/S, line 4: the series holds no values"},
      {"a pith term not of the standard", one(ad(1900), hundredths, {"1"}, "<woodCompleteness><pith presence=\"yes\"/></woodCompleteness>"),
       " File f.xml, series A/1/1/S, line 4: <pith> presence \"yes\" is not a term of the standard"},
      {"rings to the pith not a count", one(ad(1900), hundredths, {"1"}, "<woodCompleteness><heartwood><missingHeartwoodRingsToPith>-2</missingHeartwoodRingsToPith></heartwood></woodCompleteness>"),
       " File f.xml, series A/1/1/S, line 4: <missingHeartwoodRingsToPith> \"-2\" is not a count"},
      {"a diameter in no unit", doc(object(tree("A", measurement("1", ad(1900), hundredths, {"1"}), "<dimensions><diameter>3</diameter></dimensions>"))),
       " File f.xml, line 4: the <diameter> is given in no unit, which cannot be converted to centimetres"},
  };
  for (const auto& c : cases) {
    outcome o = read(c.text);
    // Expected, not asserted, so that the remaining cases still run. A document wrongly accepted
    // leaves the fault empty and fails the next line too.
    EXPECT_FALSE(o.ok) << c.name;
    EXPECT_EQ(o.fault, c.want) << c.name;
  }
}

// Through the layouts' dispatch, as the run reads a file.
TEST(tridas, read_as_a_table_layout) {
  const std::string text = doc(object(tree("A", measurement("1", "<firstYear suffix=\"BC\">10</firstYear>", hundredths, {"5", "6"})) +
                                      tree("B", measurement("1", ad(1850), hundredths, {"7"}))));
  fio::memory_records src(text);
  std::vector<rw_series> got;
  rw_fault f;
  // The callback keeps a copy of each series it is handed and returns true, and both series of the
  // document must arrive, in order.
  ASSERT_TRUE(read_table(rwformat::tridas, src, max_year, [&](const rw_series& s) {
    got.push_back(s);
    return true;
  }, f)) << f.what;
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].id, "A");
  // 10 BC is 1 - 10 = -9, so years before AD 1 come through the dispatch unchanged.
  EXPECT_EQ(got[0].first, -9);
  EXPECT_EQ(got[0].values, (std::vector<float>{5 * 0.01f, 6 * 0.01f}));
  EXPECT_EQ(got[1].first, 1850);
}

// Elements are known by their local names, whatever prefix binds the namespace.
TEST(tridas, namespace_prefixes) {
  // Written out instead of using doc(), because every tag needs the prefix. It also has no XML
  // declaration and another namespace number than the 1.2.2 of the other documents, and neither
  // may matter.
  const std::string text =
      "<t:tridas xmlns:t=\"http://www.tridas.org/1.2.3\"><t:project><t:title>P</t:title><t:object><t:title>O</t:title>"
      "<t:element><t:title>T1</t:title><t:sample><t:title>A</t:title><t:radius><t:title>1</t:title>"
      "<t:measurementSeries><t:title>1</t:title><t:woodCompleteness><t:pith presence=\"complete\"/></t:woodCompleteness>"
      "<t:interpretation><t:firstYear suffix=\"AD\">1800</t:firstYear></t:interpretation><t:values>"
      "<t:variable normalTridas=\"ring width\"/><t:unit normalTridas=\"1/100th millimetres\"/>"
      "<t:value value=\"12\"/><t:value value=\"34\"/></t:values></t:measurementSeries>"
      "</t:radius></t:sample></t:element></t:object></t:project></t:tridas>";
  outcome o = read(text);
  ASSERT_TRUE(o.ok) << o.fault;
  ASSERT_EQ(o.s.size(), 1u);
  // The only series of the document takes its own title, "1", while the tree recorded beside it is
  // still T1.
  EXPECT_EQ(o.s[0].rings.id, "1");
  EXPECT_EQ(o.s[0].rings.first, 1800);
  EXPECT_EQ(o.s[0].rings.values, (std::vector<float>{12 * 0.01f, 34 * 0.01f}));
  EXPECT_EQ(o.s[0].recorded.pith, true);
  EXPECT_EQ(o.s[0].recorded.tree, "T1");
}
