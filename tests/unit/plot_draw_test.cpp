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

#include "fmt/channel.h"
#include "plot/calls.h"
#include "plot/display.h"
#include "plot/draw.h"
#include "plot/gather.h"
#include "plot/pltstyle.h"
#include "plot/scale_axes.h"

namespace {

std::vector<std::string> calls;

void rec(const char* f, ...) {
  char buf[512];
  va_list ap;
  va_start(ap, f);
  std::vsnprintf(buf, sizeof buf, f, ap);
  va_end(ap);
  calls.emplace_back(buf);
}

const plot_calls recorder = {
    [](const char* d) { rec("plsdev %s", d); },
    [](const char* f) { rec("plsfnam %s", f); },
    [](int32_t i, int32_t r, int32_t g, int32_t b) { rec("plscol0 %d %d %d %d", i, r, g, b); },
    [](int32_t r, int32_t g, int32_t b) { rec("plscolbg %d %d %d", r, g, b); },
    [] { rec("plinit"); },
    [](int32_t s) { rec("plfontld %d", s); },
    [](int32_t f) { rec("plfont %d", f); },
    [](int32_t x, int32_t y) { rec("plssub %d %d", x, y); },
    [](int32_t p) { rec("pladv %d", p); },
    [](double a, double b, double c, double d) { rec("plvpor %g %g %g %g", a, b, c, d); },
    [](double a, double b, double c, double d) { rec("plwind %g %g %g %g", a, b, c, d); },
    [](int32_t i) { rec("plcol0 %d", i); },
    [](double x0, double y0, const char* xo, double xt, int32_t nx, const char* yo, double yt,
       int32_t ny) { rec("plaxes %g %g '%s' %g %d '%s' %g %d", x0, y0, xo, xt, nx, yo, yt, ny); },
    [](const char* x, const char* y, const char* t) { rec("pllab '%s' '%s' '%s'", x, y, t); },
    [](int32_t s) { rec("pllsty %d", s); },
    [](double w) { rec("plwidth %g", w); },
    [](int32_t n, const double* x, const double* y) {
      std::string s = "plline " + std::to_string(n);
      char b[64];
      for (int32_t k = 0; k < n; k++) {
        std::snprintf(b, sizeof b, " %g,%g", x[k], y[k]);
        s += b;
      }
      calls.push_back(s);
    },
    [](const char* s, double d, double p, double j, const char* t) {
      rec("plmtex '%s' %g %g %g '%s'", s, d, p, j, t);
    },
    [] { rec("plend"); },
};

// One series of three years and the same values as a file's means.
std::unique_ptr<pair_tables> fixture() {
  auto r = std::make_unique<run_tables>();
  auto t = std::make_unique<pair_tables>();
  init_run(*r);
  init_pair(*t);
  reset_pair(*r, *t, 1);
  t->series_count = 1;
  t->series_id(1).set("AB12");
  t->series_first_year(1) = 1850;
  t->series_ring_count(1) = 3;
  t->series_last_year(1) = 1852;
  const float rw[] = {1.0f, 2.0f, 1.5f}, bai[] = {0, 4, 5}, ba[] = {0.5f, 1.0f, 1.5f};
  for (int32_t k = 0; k < 3; k++) {
    t->rw_table(1, 1850 + k) = t->year_mean_rw(1850 + k) = rw[k];
    t->bai_table(1, 1850 + k) = t->year_mean_bai(1850 + k) = bai[k];
    t->ba_table(1, 1850 + k) = t->year_mean_ba(1850 + k) = ba[k];
  }
  return t;
}

// The drawing of the fixture with the defaults: year axis 1850 to 1852.25 in
// steps of 0.25, ring width 0.96 to 2.04 by 0.12, increment 0 to 5.4 by 0.6,
// basal area 0.48 to 1.56 by 0.12.
std::vector<std::string> expected(const std::string& title, const std::string& ba_label) {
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
      "plaxes 1850 0.96 'abinst' 0.25 10 'abinstv' 0.12 5",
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
      "plaxes 1850 0 '' 0.25 10 'cmstv' 0.6 5",
      "plmtex 'r' 5.2 0.24 0 'BAI(cm2)'",
      "plline 3 1850,0 1851,4 1852,5",
      "plwidth 1",
      "pladv 0",
      "plvpor 0.12 0.9 0.2 0.85",
      "plwind 1850 1852.25 0.48 1.56",
      "plcol0 15",
      "plaxes 1850 0.48 'abinst' 0.25 10 'abinstv' 0.12 5",
      "plcol0 15",
      "pllab 'YEAR' '" + ba_label + "' 'Cumulative Basal Area'",
      "pllsty 1",
      "plwidth 2",
      "plcol0 15",
      "plline 3 1850,0.5 1851,1 1852,1.5",
      "plend",
  };
}

TEST(plot_draw, forty_steps_of_a_series_and_a_summary) {
  auto t = fixture();
  struct { int32_t kind; const char* title; const char* label; } kinds[] = {
      {1, "AB12", "m2"}, {2, "site.rwl", "BA(m2)"}};
  for (auto& k : kinds) {
    plot_settings s;
    plot_points p;
    pltstyle(99, s);
    s.y3_min = 9999.0f;
    s.y3_max = -9999.0f;
    gather(s, p, k.kind, 1, *t, 1850, 1852);
    scale_axes(s);
    calls.clear();
    draw(recorder, s, p, k.kind, k.title, "");
    EXPECT_EQ(calls, expected(k.title, k.label)) << "plot kind " << k.kind;
  }
}

// Runs display in a child whose console reads `input`; returns the calls it
// recorded, one drawing after another.
std::vector<std::string> display_with(const std::string& input) {
  char dir[] = "/tmp/plot_draw_XXXXXX";
  if (!mkdtemp(dir)) return {};
  std::string in = std::string(dir) + "/in", out = std::string(dir) + "/out",
              log = std::string(dir) + "/calls";
  std::ofstream(in) << input;
  fmt::flush_console();
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    int i = open(in.c_str(), O_RDONLY), o = open(out.c_str(), O_WRONLY | O_CREAT, 0600);
    dup2(i, 0);
    dup2(o, 1);
    use_calls(&recorder);
    auto t = fixture();
    int32_t kind = 1;
    calls.clear();
    display(kind, 1, *t, 1850, 1852, name30("site.rwl"));
    fmt::flush_console();
    std::ofstream f(log);
    for (auto& c : calls) f << c << '\n';
    f.close();
    _exit(kind == 1 ? 0 : 3);  // [c]ontinue leaves the plot kind as it was
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::vector<std::string> got;
  std::ifstream f(log);
  for (std::string l; std::getline(f, l);) got.push_back(l);
  std::string cleanup = std::string("rm -rf ") + dir;
  if (std::system(cleanup.c_str()) != 0) ADD_FAILURE() << "cleanup";
  return got;
}

// Menu changes reach the next drawing, and only where they belong: line
// colour, line style, curve width, curve colour, a year axis start, and the
// y3 axis end, tick step and minor count.
TEST(plot_draw, menu_changes_reach_the_redraw) {
  std::vector<std::string> got = display_with(
      "4\n9\n6\n3\n7\n5\n5\n3\n15\n1851\n22\n5\n20\n1\n21\n2\n0\nc\n");
  ASSERT_EQ(got.size(), 80u);
  std::vector<std::string> first(got.begin(), got.begin() + 40), second(got.begin() + 40, got.end());
  std::vector<std::string> want = expected("AB12", "m2");
  EXPECT_EQ(first, want);
  for (int i : {15, 23, 35}) want[i] = "pllsty 3";
  for (int i : {17, 37}) want[i] = "plcol0 9";
  want[21] = "plcol0 3";
  want[36] = "plwidth 5";
  want[10] = "plwind 1851 1852.25 0.96 2.04";
  want[12] = "plaxes 1851 0.96 'abinst' 0.25 10 'abinstv' 0.12 5";
  want[20] = "plwind 1851 1852.25 0 5.4";
  want[24] = "plaxes 1851 0 '' 0.25 10 'cmstv' 0.6 5";
  want[30] = "plwind 1851 1852.25 0.48 5";
  want[32] = "plaxes 1851 0.48 'abinst' 0.25 10 'abinstv' 1 2";
  EXPECT_EQ(second, want);
}

// A reset after changes draws the defaults again, with fresh ranges.
TEST(plot_draw, reset_restores_the_defaults) {
  std::vector<std::string> got = display_with("4\n9\n99\nc\n");
  ASSERT_EQ(got.size(), 80u);
  std::vector<std::string> second(got.begin() + 40, got.end());
  EXPECT_EQ(second, expected("AB12", "m2"));
}

}  // namespace
