// The drawing sequence as PLplot sees it, recorded through the call table.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "files/channel.h"
#include "plot/calls.h"
#include "plot/display.h"
#include "plot/draw.h"
#include "plot/start.h"
#include "plot_recorder.h"

namespace {

// One series of three years and the same values as a file's means.
std::unique_ptr<pair_data> fixture(const float (&rw)[3] = {1.0f, 2.0f, 1.5f}) {
  auto t = std::make_unique<pair_data>();
  series s;
  s.id.set("AB12");
  s.first = 1850;
  const float bai[] = {0, 4, 5}, ba[] = {0.5f, 1.0f, 1.5f};
  series_result r;
  year_means& m = t->result.means;
  m.first = 1850;
  for (int32_t k = 0; k < 3; k++) {
    s.widths.push_back(rw[k]);
    r.bai.push_back(bai[k]);
    r.ba.push_back(ba[k]);
    r.radius.push_back(0.0f);
    m.rw.push_back(rw[k]);
    m.bai.push_back(bai[k]);
    m.ba.push_back(ba[k]);
  }
  t->rw.all.push_back(s);
  t->rw.first = 1850;
  t->rw.last = 1852;
  t->result.series.push_back(r);
  return t;
}

// The drawing of the fixture with the defaults: year axis 1850 to 1852.25 in
// steps of one year (0.25 scaled), ring width 0.96 to 2.04 by 0.12, increment
// 0 to 5.4 by 0.6, basal area 0.48 to 1.56 by 0.12; numbers with the
// decimals of their steps.
std::vector<std::string> expected(const std::string& title) {
  return {
      std::string("plsdev ") + LORVAK_SCREEN_DEVICE,
      "plscol0 0 255 255 255",
      "plscol0 15 0 0 0",
      "plscolbg 254 254 254",
      "plinit",
      "plfontld 1",
      "plfont 1",
      "plssub 1 2",
      "pladv 0",
      "plvpor 0.12 0.9 0.2 0.85",
      "plwind 1850 1852.25 0.96 2.04",
      "plcol0 15",
      "labels 0 2 0",
      "plaxes 1850 0.96 'abinsto' 1 10 'abinstvo' 0.12 5",
      "plcol0 15",
      "pllab 'YEAR' 'RWW(mm.)' '" + title + "'",
      "pllsty 1",
      "plwidth 2",
      "plcol0 15",
      "plline 3 1850,1 1851,2 1852,1.5",
      "plcol0 15",
      "plwind 1850 1852.25 0 5.4",
      "plcol0 1",
      "plwidth 1",
      "pllsty 1",
      "labels 0 1 0",
      "plaxes 1850 0 '' 1 10 'cmstvo' 0.6 5",
      "plmtex 'r' 5.2 0.24 0 'BAI(cm2)'",
      "plline 3 1850,0 1851,4 1852,5",
      "plwidth 1",
      "pladv 0",
      "plvpor 0.12 0.9 0.2 0.85",
      "plwind 1850 1852.25 0.48 1.56",
      "plcol0 15",
      "labels 0 2 0",
      "plaxes 1850 0.48 'abinsto' 1 10 'abinstvo' 0.12 5",
      "plcol0 15",
      "pllab 'YEAR' 'BA(dm2)' 'Cumulative Basal Area'",
      "pllsty 1",
      "plwidth 2",
      "plcol0 15",
      "plline 3 1850,0.5 1851,1 1852,1.5",
      "plend",
  };
}

std::vector<std::string> drawing(const pair_data& t, int32_t kind, const char* title) {
  plot_settings s;
  plot_points p;
  start_plot(s, p, kind, 1, t, 1850, 1852);
  rec::calls.clear();
  draw(rec::recorder, s, p, kind, title, nullptr);
  return rec::calls;
}

TEST(plot_draw, the_steps_of_a_series_and_a_summary) {
  auto t = fixture();
  // Both kinds label the basal area with its unit, square decimetres.
  struct { int32_t kind; const char* title; } kinds[] = {{1, "AB12"}, {2, "site.rwl"}};
  for (auto& k : kinds)
    EXPECT_EQ(drawing(*t, k.kind, k.title), expected(k.title)) << "plot kind " << k.kind;
}

// Ring widths up to 20 give the axis 0 to 22.5 in steps of 2.5: one decimal.
TEST(plot_draw, numbers_carry_the_decimals_of_their_step) {
  auto t = fixture({1.0f, 20.0f, 10.0f});
  std::vector<std::string> got = drawing(*t, 1, "AB12");
  ASSERT_EQ(got.size(), 43u);
  EXPECT_EQ(got[10], "plwind 1850 1852.25 0 22.5");
  EXPECT_EQ(got[12], "labels 0 1 0");
  EXPECT_EQ(got[13], "plaxes 1850 0 'abinsto' 1 10 'abinstvo' 2.5 5");
}

// A series of one ring: its point is a marker on each curve, not an empty line.
TEST(plot_draw, one_ring_is_a_marker) {
  auto t = fixture();
  t->rw.all[0].widths.resize(1);
  std::vector<std::string> got = drawing(*t, 1, "AB12");
  ASSERT_EQ(got.size(), 43u);
  EXPECT_EQ(got[19], "plpoin 1 1850,1 4");
  EXPECT_EQ(got[28], "plpoin 1 1850,0 4");
  EXPECT_EQ(got[41], "plpoin 1 1850,0.5 4");
}

// Runs display in a child whose console reads `input`; returns the calls it
// recorded, one drawing after another, and what it printed.
struct shown {
  std::vector<std::string> calls;
  std::string out;
};
shown display_with(const std::string& input) {
  char dir[] = "/tmp/plot_draw_XXXXXX";
  if (!mkdtemp(dir)) return {};
  std::string in = std::string(dir) + "/in", out = std::string(dir) + "/out",
              log = std::string(dir) + "/calls";
  std::ofstream(in) << input;
  fio::flush_console();
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int i = open(in.c_str(), O_RDONLY), o = open(out.c_str(), O_WRONLY | O_CREAT, 0600);
    dup2(i, 0);
    dup2(o, 1);
    auto t = fixture();
    int32_t kind = 1;
    rec::calls.clear();
    display(kind, 1, *t, 1850, 1852, name30("site.rwl"), rec::painter);
    fio::flush_console();
    std::ofstream f(log);
    for (auto& c : rec::calls) f << c << '\n';
    f.close();
    _exit(kind == 1 ? 0 : 3);  // [c]ontinue leaves the plot kind as it was
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  shown got;
  std::ifstream f(log);
  for (std::string l; std::getline(f, l);) got.calls.push_back(l);
  std::stringstream o;
  o << std::ifstream(out).rdbuf();
  got.out = o.str();
  std::string cleanup = std::string("rm -rf ") + dir;
  if (std::system(cleanup.c_str()) != 0) ADD_FAILURE() << "cleanup";
  return got;
}

// Menu changes reach the next drawing, and only where they belong: line
// colour, line style, curve width, curve colour, a year axis start, and the
// y3 axis end, tick step and minor count.
TEST(plot_draw, menu_changes_reach_the_redraw) {
  std::vector<std::string> got =
      display_with("4\n9\n6\n3\n7\n5\n5\n3\n15\n1851\n22\n5\n20\n1\n21\n2\n0\nc\n").calls;
  ASSERT_EQ(got.size(), 86u);
  std::vector<std::string> first(got.begin(), got.begin() + 43), second(got.begin() + 43, got.end());
  std::vector<std::string> want = expected("AB12");
  EXPECT_EQ(first, want);
  for (int i : {16, 24, 38}) want[i] = "pllsty 3";
  for (int i : {18, 40}) want[i] = "plcol0 9";
  want[22] = "plcol0 3";
  want[39] = "plwidth 5";
  want[10] = "plwind 1851 1852.25 0.96 2.04";
  want[13] = "plaxes 1851 0.96 'abinsto' 1 10 'abinstvo' 0.12 5";
  want[21] = "plwind 1851 1852.25 0 5.4";
  want[26] = "plaxes 1851 0 '' 1 10 'cmstvo' 0.6 5";
  want[32] = "plwind 1851 1852.25 0.48 5";
  want[34] = "labels 0 0 0";
  want[35] = "plaxes 1851 0.48 'abinsto' 1 10 'abinstvo' 1 2";
  EXPECT_EQ(second, want);
}

// A reset after changes draws the defaults again, with fresh ranges.
TEST(plot_draw, reset_restores_the_defaults) {
  std::vector<std::string> got = display_with("4\n9\n99\nc\n").calls;
  ASSERT_EQ(got.size(), 86u);
  std::vector<std::string> second(got.begin() + 43, got.end());
  EXPECT_EQ(second, expected("AB12"));
}

// Style answers PLplot cannot draw are refused in one line and asked again;
// the field keeps its value until an answer fits.
TEST(plot_draw, style_answers_out_of_range_are_asked_again) {
  struct {
    const char* input;
    const char* refusal;
    int index;  // of the recorded call the accepted answer changes
    const char* call;
  } cases[] = {
      {"2\n16\n-1\n4\n0\nc\n", "             Colours are numbered 0 to 15\n", 11, "plcol0 4"},
      {"4\n99\n-3\n14\n0\nc\n", "             Colours are numbered 0 to 15\n", 18, "plcol0 14"},
      {"6\n0\n9\n8\n0\nc\n", "             Line styles are numbered 1 to 8\n", 16, "pllsty 8"},
      {"7\n9\n-1\n0\n0\nc\n", "             Curve widths run from 0 to 8\n", 39, "plwidth 0"},
      {"1\n2\n256\n10\n-5\n20\n30\n0\nc\n", "             Colour values run from 0 to 255\n", 3,
       "plscolbg 10 20 30"},
  };
  for (auto& c : cases) {
    shown got = display_with(c.input);
    ASSERT_EQ(got.calls.size(), 86u) << c.input;
    EXPECT_EQ(got.calls[43 + c.index], c.call) << c.input;
    // Each refused answer gets the line, then the prompt again.
    size_t refusals = 0;
    for (size_t at = got.out.find(c.refusal); at != std::string::npos;
         at = got.out.find(c.refusal, at + 1))
      refusals++;
    EXPECT_EQ(refusals, 2u) << c.input;
  }
}

}  // namespace
