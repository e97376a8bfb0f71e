// A pair's plots saved into a directory without a display, as batch runs do.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "fmt/channel.h"
#include "plot/save_plots.h"
#include "threads/pool.h"
#include "plot_recorder.h"

namespace {

namespace fs = std::filesystem;

// Series of five years with the given identifiers; the means the same.
std::unique_ptr<pair_tables> pair(std::initializer_list<const char*> ids) {
  auto r = std::make_unique<run_tables>();
  auto t = std::make_unique<pair_tables>();
  init_run(*r);
  init_pair(*t);
  reset_pair(*r, *t, 1);
  int32_t b = 0;
  for (const char* id : ids) {
    b++;
    t->series_id(b).set(id);
    t->series_first_year(b) = 1900;
    t->series_last_year(b) = 1904;
    t->series_ring_count(b) = 5;
    for (int32_t y = 1900; y <= 1904; y++) {
      t->rw_table(b, y) = t->year_mean_rw(y) = 1.0f + 0.1f * float(y - 1900 + b);
      t->bai_table(b, y) = t->year_mean_bai(y) = 2.5f * float(y - 1900);
      t->ba_table(b, y) = t->year_mean_ba(y) = 0.25f * float(y - 1899);
    }
  }
  t->series_count = b;
  return t;
}

struct scratch {
  fs::path dir;
  scratch() {
    char t[] = "/tmp/plot_saves_XXXXXX";
    dir = mkdtemp(t);
  }
  ~scratch() { fs::remove_all(dir); }
  std::set<std::string> files() const {
    std::set<std::string> s;
    for (auto& e : fs::directory_iterator(dir)) s.insert(e.path().filename().string());
    return s;
  }
};

bool runs(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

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

// Every format drawn by PLplot itself, each file checked by a program that
// reads that format.
TEST(plot_save_plots, each_series_and_the_means_in_every_format) {
  pool_for_forks threads;
  struct { plot_format f; const char* ext; const char* check; } cases[] = {
      {plot_format::png, "png", "identify -format '%m %w' {} | grep -qx 'PNG 720'"},
      {plot_format::svg, "svg", "identify -format '%m' {} | grep -qx SVG"},
      {plot_format::pdf, "pdf", "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage {}"},
      {plot_format::ps, "ps", "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage {}"},
  };
  auto t = pair({"core1a", "core1b"});
  for (auto& c : cases) {
    scratch w;
    int32_t saved = -1;
    fmt::flush_console();
    saved = save_plots(*t, 1900, 1904, name30("site1.rwl"), "site1_BAI", w.dir.string(), c.f,
                       in_child(threads));
    EXPECT_EQ(saved, 3) << c.ext;
    std::string e = std::string(".") + c.ext;
    std::set<std::string> want = {"site1_BAI_core1a" + e, "site1_BAI_core1b" + e,
                                  "site1_BAI_means" + e};
    EXPECT_EQ(w.files(), want);
    for (const std::string& f : want) {
      std::string check = c.check;
      check.replace(check.find("{}"), 2, "'" + (w.dir / f).string() + "'");
      EXPECT_TRUE(runs(check)) << check;
    }
  }
  EXPECT_EQ(threads.forks, 12);
  EXPECT_EQ(threads.not_alone, 0);
}

// Identifiers as file names: trimmed, unsafe characters replaced, and a
// blank or already taken one followed by its series number; in file order.
TEST(plot_save_plots, names_from_identifiers) {
  auto t = pair({"a/b", "  x y", "means", "dup", "dup", "", "dup-5"});
  scratch w;
  rec::calls.clear();
  EXPECT_EQ(save_plots(*t, 1900, 1904, name30("s.rwl"), "s_BAI", w.dir.string(), plot_format::png,
                       rec::painter),
            8);
  std::set<std::string> want = {"s_BAI_a_b.png",   "s_BAI_x_y.png",  "s_BAI_means-3.png",
                                "s_BAI_dup.png",   "s_BAI_dup-5.png", "s_BAI_-6.png",
                                "s_BAI_dup-5-7.png", "s_BAI_means.png"};
  EXPECT_EQ(w.files(), want);
  std::vector<std::string> titles;
  for (const std::string& c : rec::calls)
    if (c.rfind("pllab 'YEAR' 'RWW(mm.)' ", 0) == 0) titles.push_back(c.substr(24));
  EXPECT_EQ(titles, (std::vector<std::string>{"'a/b'", "'  x y'", "'means'", "'dup'", "'dup'",
                                              "''", "'dup-5'", "'s.rwl'"}));
}

}  // namespace
