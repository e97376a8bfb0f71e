// A file's figures saved into a directory without a display, as batch runs do.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "files/channel.h"
#include "plot/save_plots.h"
#include "threads/pool.h"
#include "plot_recorder.h"

namespace {

namespace fs = std::filesystem;

// Series of five years with the given identifiers; the means the same.
figure_data data(std::initializer_list<const char*> ids) {
  figure_data d;
  d.file = "site1.rwl";
  int32_t b = 0;
  for (const char* id : ids) {
    b++;
    figure_series s;
    s.id = id;
    s.first = 1900;
    for (int32_t y = 0; y < 5; y++) {
      s.rw.push_back(1.0f + 0.1f * float(y + b));
      s.bai.push_back(2.5f * float(y));
      s.ba.push_back(0.25f * float(y + 1));
    }
    d.series.push_back(s);
  }
  d.means.first = 1900;
  d.means.rw = d.series[0].rw;
  d.means.ba = d.series[0].ba;
  d.means.bai = d.series[0].bai;
  d.means.depth.assign(5, b);
  return d;
}

struct scratch {
  fs::path dir;
  scratch() {
    char t[] = "/tmp/plot_saves_XXXXXX";
    dir = mkdtemp(t);
  }
  ~scratch() { fs::remove_all(dir); }
  // Every entry counts, so a temporary file left beside the plots makes the comparison with the
  // wanted set fail.
  std::set<std::string> files() const {
    std::set<std::string> s;
    for (auto& e : fs::directory_iterator(dir)) s.insert(e.path().filename().string());
    return s;
  }
};

// What a command writes on its standard output ("" when it fails).
std::string output_of(const std::string& command) {
  std::string out;
  if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    if (pclose(p) != 0) out.clear();
  }
  return out;
}

std::string contents(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text of an SVG's text elements, character references read.
std::string svg_text(const std::string& svg) {
  std::string t;
  for (size_t k = 0; (k = svg.find("&#x", k)) != std::string::npos;) {
    size_t end = svg.find(';', k);
    unsigned long c = std::stoul(svg.substr(k + 3, end - k - 3), nullptr, 16);
    if (c < 0x80) {
      t += char(c);
    } else {  // two bytes of UTF-8 cover the characters of the labels
      t += char(0xc0 | (c >> 6));
      t += char(0x80 | (c & 0x3f));
    }
    k = end;
  }
  return t;
}

const char* const labels[] = {"Ring width (mm)", "BAI (cm²)", "Basal area (dm²)", "Year",
                              "site1.rwl: core1a", "site1.rwl: mean of 2 series"};

TEST(plot_save_plots, formats_by_name) {
  plot_format f = plot_format::ps;
  for (auto [name, want] : {std::pair{"pdf", plot_format::pdf}, {"png", plot_format::png},
                            {"svg", plot_format::svg}, {"ps", plot_format::ps}}) {
    EXPECT_TRUE(plot_format_named(name, f)) << name;
    EXPECT_EQ(f, want) << name;
  }
  for (const char* bad : {"PNG", "eps", "", "png "}) EXPECT_FALSE(plot_format_named(bad, f)) << bad;
}

// Threads like a run's, ended for each fork: the drawing process is forked
// from a process of one thread.
struct pool_for_forks final : fork_guard {
  thread_pool pool{2};
  int32_t forks = 0, not_alone = 0;
  void alone() override {
    pool.stop();
    forks++;
    int32_t threads = 0;
    for ([[maybe_unused]] auto& t : std::filesystem::directory_iterator("/proc/self/task")) threads++;
    if (threads != 1) not_alone++;
  }
  void together() override { pool.start(); }
};

TEST(plot_save_plots, sizes_by_name) {
  struct { const char* text; bool ok; int32_t w, h; } cases[] = {
      {"1600x1200", true, 1600, 1200}, {"100x8000", true, 100, 8000}, {"800x600", true, 800, 600},
      {"99x600", false, 0, 0},         {"800x8001", false, 0, 0},     {"800", false, 0, 0},
      {"x", false, 0, 0},              {"800x600 ", false, 0, 0},     {"+800x600", false, 0, 0}};
  for (auto& c : cases) {
    plot_size s{7, 7};
    EXPECT_EQ(plot_size_named(c.text, s), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(s.width, c.w) << c.text;
      EXPECT_EQ(s.height, c.h) << c.text;
    } else {
      EXPECT_EQ(s.width, 7) << c.text;
    }
  }
}

// Every format drawn by PLplot itself, each file read by a program that
// reads that format: a PNG of the size asked for, PDF and SVG with their
// labels as text, PostScript upright on a portrait page.
TEST(plot_save_plots, each_series_the_means_and_the_overview_in_every_format) {
  auto d = data({"core1a", "core1b"});
  pool_for_forks threads;
  for (plot_format f : {plot_format::png, plot_format::svg, plot_format::pdf, plot_format::ps}) {
    scratch w;
    fio::flush_console();
    const int32_t saved = save_plots(d, "site1_BAI", w.dir.string(), f, {800, 500}, figures_in_child(threads));
    const std::string e = f == plot_format::png   ? ".png"
                          : f == plot_format::svg ? ".svg"
                          : f == plot_format::pdf ? ".pdf"
                                                  : ".ps";
    SCOPED_TRACE(e);
    EXPECT_EQ(saved, 4);
    std::set<std::string> want = {"site1_BAI_core1a" + e, "site1_BAI_core1b" + e,
                                  "site1_BAI_means" + e, "site1_BAI_overview" + e};
    EXPECT_EQ(w.files(), want);
    for (const std::string& name : want) {
      const fs::path p = w.dir / name;
      const std::string q = "'" + p.string() + "'";
      SCOPED_TRACE(name);
      if (f == plot_format::png) {
        EXPECT_EQ(output_of("identify -format '%m %wx%h' " + q), "PNG 800x500");
      } else if (f == plot_format::svg) {
        // ImageMagick leaves a file of its own behind when it reads SVG: in
        // the scratch directory, which goes.
        EXPECT_EQ(output_of("MAGICK_TMPDIR='" + w.dir.string() + "' identify -format '%m' " + q), "SVG");
      } else {
        EXPECT_EQ(output_of("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage " + q + " && echo ok"), "ok\n");
      }
    }
    const fs::path series = w.dir / ("site1_BAI_core1a" + e), means = w.dir / ("site1_BAI_means" + e);
    std::string text;
    if (f == plot_format::pdf)
      text = output_of("pdftotext '" + series.string() + "' -") + output_of("pdftotext '" + means.string() + "' -");
    if (f == plot_format::svg) text = svg_text(contents(series)) + svg_text(contents(means));
    if (f == plot_format::pdf || f == plot_format::svg) {
      for (const char* l : labels) EXPECT_NE(text.find(l), std::string::npos) << l;
    }
    if (f == plot_format::ps) {
      // A portrait page of 7.5 inches by the figure upright: as wide as the
      // figure, higher than wide.
      const std::string ps = contents(series);
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      size_t at = ps.find("%%BoundingBox:");
      ASSERT_NE(at, std::string::npos);
      ASSERT_EQ(std::sscanf(ps.c_str() + at, "%%%%BoundingBox: %d %d %d %d", &x0, &y0, &x1, &y1), 4);
      EXPECT_EQ(x1 - x0, 540);
      EXPECT_EQ(y1 - y0, 864);  // 540 * 800 / 500
      // The title reads from left to right on that page.
      EXPECT_NE(output_of("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- '" +
                          series.string() + "'")
                    .find("site1.rwl: core1a"),
                std::string::npos);
    }
  }
  EXPECT_EQ(threads.forks, 16);  // four formats, four figures each
  EXPECT_EQ(threads.not_alone, 0);
}

// Identifiers as file names: trimmed, unsafe characters replaced, and a
// blank or already taken one followed by its series number; in file order.
TEST(plot_save_plots, names_from_identifiers) {
  auto d = data({"a/b", "  x y", "means", "dup", "dup", "", "dup-5", "overview"});
  scratch w;
  rec::calls.clear();
  EXPECT_EQ(save_plots(d, "s_BAI", w.dir.string(), plot_format::png, {}, rec::figure_painter), 10);
  std::set<std::string> want = {"s_BAI_a_b.png",     "s_BAI_x_y.png",     "s_BAI_means-3.png",
                                "s_BAI_dup.png",     "s_BAI_dup-5.png",   "s_BAI_-6.png",
                                "s_BAI_dup-5-7.png", "s_BAI_overview-8.png", "s_BAI_means.png",
                                "s_BAI_overview.png"};
  EXPECT_EQ(w.files(), want);
  std::vector<std::string> titles;
  for (const std::string& c : rec::calls)
    if (c.rfind("plmtex 't' ", 0) == 0) titles.push_back(c.substr(c.find(" '", 11) + 1));
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "'site1.rwl: a/b'", "'site1.rwl:   x y'", "'site1.rwl: means'",
                        "'site1.rwl: dup'", "'site1.rwl: dup'", "'site1.rwl: '", "'site1.rwl: dup-5'",
                        "'site1.rwl: overview'", "'site1.rwl: mean of 8 series'",
                        "'site1.rwl: basal area increment of 8 series'"}));
}

// A file without values saves no figure, each refused with its one line.
TEST(plot_save_plots, nothing_to_draw) {
  figure_data d;
  d.file = "empty.rwl";
  scratch w;
  rec::calls.clear();
  EXPECT_EQ(save_plots(d, "e_BAI", w.dir.string(), plot_format::png, {}, rec::figure_painter), 0);
  EXPECT_TRUE(w.files().empty());
  EXPECT_TRUE(rec::calls.empty());
}

}  // namespace
