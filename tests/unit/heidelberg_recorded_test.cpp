// The offsets that Heidelberg headers record beside the series' values, and
// those of a ring-width file of any layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/channel.h"
#include "input/heidelberg_recorded.h"
#include "input/recorded_in_file.h"
#include "input/rwformat.h"

namespace {

// What one call gives: on success the entries in r, on failure the message in fault, which stays
// empty otherwise so that a failed assertion can print it either way.
struct outcome {
  bool ok = false;
  std::vector<recorded_offsets> r;
  std::string fault;
};

// Reads the text from memory and words a failure under the made-up name f.fh, which is why the
// messages expected in the faults test contain that name.
outcome recorded(const std::string& text) {
  fio::memory_records src(text);
  outcome o;
  rw_fault f;
  o.ok = heidelberg_recorded(src, o.r, f);
  if (!o.ok) o.fault = fault_message("f.fh", f);
  return o;
}

std::string header(const std::string& keys) {
  return "HEADER:\nKeyCode=A1\nDateBegin=1900\nLength=2\n" + keys + "DATA:Tree\n   100   120\n";
}

}  // namespace

TEST(heidelberg_recorded, keys_and_their_values) {
  // An empty optional means the header says nothing, which differs from a recorded 0 or false:
  // MissingRingsBefore=0 gives 0, while an empty MissingRingsBefore= gives no value. Key names
  // match in any case, and what follows a semicolon is dropped.
  struct {
    const char* keys;
    std::optional<bool> pith, bark;
    std::optional<int32_t> rings;
    std::optional<float> cm;
    const char* tree;
  } cases[] = {
      {"", {}, {}, {}, {}, ""},
      {"MissingRingsBefore=12\n", {}, {}, 12, {}, ""},
      {"missingringsbefore = 0 ; estimated\n", {}, {}, 0, {}, ""},
      {"Pith=+\nBark=-\n", true, false, {}, {}, ""},
      {"Pith=absent\nBark=B\n", false, true, {}, {}, ""},
      {"Pith=?\nBark=\n", {}, {}, {}, {}, ""},
      {"BHD=34.5\n", {}, {}, {}, 34.5f, ""},
      {"BHD=312 mm\n", {}, {}, {}, 31.2f, ""},
      {"BHD=20cm\nTree=oak 7\n", {}, {}, {}, 20.0f, "oak 7"},
      {"Tree=oak 7\nTreeNo=7\n", {}, {}, {}, {}, "7"},
      {"MissingRingsBefore=\n", {}, {}, {}, {}, ""},
  };
  for (const auto& c : cases) {
    outcome o = recorded(header(c.keys));
    // The assertions leave the test at once, so r[0] is not touched when the read failed or gave
    // no entry.
    ASSERT_TRUE(o.ok) << c.keys << o.fault;
    ASSERT_EQ(o.r.size(), 1u);
    EXPECT_EQ(o.r[0].series, "A1");
    EXPECT_EQ(o.r[0].pith, c.pith) << c.keys;
    EXPECT_EQ(o.r[0].bark, c.bark) << c.keys;
    EXPECT_EQ(o.r[0].rings_to_pith, c.rings) << c.keys;
    // Compared exactly, so 312 mm has to come out as the very float 31.2f after the change to
    // centimetres, not merely close to it.
    EXPECT_EQ(o.r[0].diameter_cm, c.cm) << c.keys;
    EXPECT_EQ(o.r[0].tree, c.tree) << c.keys;
  }
}

TEST(heidelberg_recorded, one_entry_a_series) {
  // Two complete header and data blocks in a row, the second without MissingRingsBefore.
  outcome o = recorded(header("MissingRingsBefore=3\n") +
                       "HEADER:\nKeyCode=B2\nPith=+\nDATA:Single\n100\n");
  ASSERT_TRUE(o.ok) << o.fault;
  ASSERT_EQ(o.r.size(), 2u);
  EXPECT_EQ(o.r[0].rings_to_pith, 3);
  EXPECT_EQ(o.r[1].series, "B2");
  // The 3 of the first series must not carry over into the second.
  EXPECT_EQ(o.r[1].rings_to_pith, std::nullopt);
  EXPECT_EQ(o.r[1].pith, true);
}

TEST(heidelberg_recorded, faults) {
  // One bad key a row; the message is compared whole, with its leading blank, the series, the line
  // and the text as the user wrote it.
  struct {
    const char* keys;
    const char* want;
  } cases[] = {
      {"MissingRingsBefore=ten\n", " File f.fh, series A1, line 5: MissingRingsBefore=ten is not a count of rings"},
      {"MissingRingsBefore=-1\n", " File f.fh, series A1, line 5: MissingRingsBefore=-1 is not a count of rings"},
      {"Pith=maybe\n", " File f.fh, series A1, line 5: Pith=maybe is not + (present) or - (absent)"},
      {"Bark=X\n", " File f.fh, series A1, line 5: Bark=X is not + or B (present) or - (absent)"},
      {"BHD=1 ft\n", " File f.fh, series A1, line 5: BHD=1 ft is not a diameter in centimetres"},
  };
  for (const auto& c : cases) {
    outcome o = recorded(header(c.keys));
    EXPECT_FALSE(o.ok) << c.keys;
    EXPECT_EQ(o.fault, c.want);
  }
}

// Whatever the layout, as --offsets-from-file takes them.
TEST(recorded_in_file, by_layout) {
  // The last two layouts record no offsets: reading them still succeeds, with an empty list.
  struct {
    const char* name;
    std::string text;
    std::vector<std::string> series;
    std::vector<std::optional<int32_t>> rings;
  } cases[] = {
      {"Heidelberg", header("MissingRingsBefore=4\n"), {"A1"}, {4}},
      {"TRiDaS",
       "<?xml version=\"1.0\"?>\n<tridas><project><title>P</title><object><title>O</title>"
       "<element><title>T</title><sample><title>1</title><radius><title>1</title>"
       "<measurementSeries><title>1</title><woodCompleteness><pith presence=\"absent\"/><heartwood>"
       "<missingHeartwoodRingsToPith>9</missingHeartwoodRingsToPith></heartwood></woodCompleteness>"
       "<interpretation><firstYear suffix=\"AD\">1900</firstYear></interpretation><values>"
       "<variable normalTridas=\"ring width\"/><unit normalTridas=\"millimetres\"/><value value=\"1\"/>"
       "</values></measurementSeries></radius></sample></element></object></project></tridas>\n",
       {"1"}, {9}},
      {"decade", "ABC01   1853   100   110   999\n", {}, {}},
      {"CSV", "Year,A\n1850,1.23\n", {}, {}},
  };
  for (const auto& c : cases) {
    // Sniffing gets a source of its own over the same text, so that src still stands at the first
    // line when the offsets are read.
    fio::memory_records sniffing(c.text), src(c.text);
    std::vector<recorded_offsets> got;
    rw_fault f;
    ASSERT_TRUE(recorded_in_file(sniff(sniffing), src, got, f)) << c.name << f.what;
    // Split into two parallel lists in reading order, so a missing, surplus or misplaced entry
    // shows up in the comparison.
    std::vector<std::string> series;
    std::vector<std::optional<int32_t>> rings;
    for (const auto& r : got) {
      series.push_back(r.series);
      rings.push_back(r.rings_to_pith);
    }
    EXPECT_EQ(series, c.series) << c.name;
    EXPECT_EQ(rings, c.rings) << c.name;
  }
}
