// The summary group (the three summary files and means.csv) replaces its
// earlier files all or nothing: a rename that fails halfway puts back those
// already replaced, on disk and in memory.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "compute/export_means.h"
#include "files/channel.h"
#include "output/csv.h"
#include "output/summary.h"
#include "model/channels.h"
#include "ended.h"
#include "pair_job.h"

namespace fs = std::filesystem;

namespace {

using names_texts = std::map<std::string, std::string, std::less<>>;

const std::vector<std::string> group = {"BAm2.out", "BAIcm2.out", "RRWmm.out", "means.csv"};

// What a batch run writes at its end, in its order: the summary files and
// means.csv held, then the one commit.
void write_group(const std::string& dir) {
  auto t = pair_with(offset_method::pith);
  t->rw_name.set("site.rwl");
  t->add_series(1901, {1.5f, 2.0f, 2.5f});
  t->compute();
  const export_means m = export_pair(t->rw, t->result);
  summary_store pairs;
  pairs.add(summary_of(*t));
  summary(pairs, dir);
  fio::close(ch::ba);
  fio::close(ch::bai);
  fio::close(ch::rrw);
  spooled_lines rows(ch::csv);
  means_rows(rows, {"site.rwl", &m});
  means_csv(dir.empty() ? "means.csv" : dir + "/means.csv", rows);
  fio::commit_held();
}

std::string text_of(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p, std::ios::binary).rdbuf();
  return s.str();
}

struct scratch {
  fs::path dir;
  scratch() {
    char t[] = "/tmp/lvk-group-XXXXXX";
    dir = mkdtemp(t);
  }
  ~scratch() { fs::remove_all(dir); }
  names_texts files() const {
    names_texts f;
    for (auto& e : fs::directory_iterator(dir)) f[e.path().filename().string()] = text_of(e.path());
    return f;
  }
};

names_texts earlier_group() {
  names_texts f;
  for (const std::string& name : group) f[name] = "earlier " + name + "\n";
  return f;
}

// The n-th rename of the group fails: the report of a CLOSE on that file's
// channel, and every file of the group as it was, with nothing beside it.
TEST(summary_group, a_rename_that_fails_puts_back_those_already_replaced) {
  const int32_t units[] = {ch::ba, ch::bai, ch::rrw, ch::csv};
  for (bool on_disk : {true, false}) {
    for (int32_t n = 1; n <= 4; n++) {
      const auto before = earlier_group();
      scratch d;
      fio::memory_files m;
      if (on_disk)
        for (auto& [name, text] : before) std::ofstream(d.dir / name, std::ios::binary) << text;
      else
        m.files = before;
      if (!on_disk) fio::attach_files(&m);
      fio::rename_faults faults{n, EIO};
      fio::attach_renames(&faults);
      ended e = run_to_end([&] { write_group(on_disk ? d.dir.string() : ""); });
      fio::attach_renames(nullptr);
      fio::attach_files(nullptr);
      const std::string where = (on_disk ? "on disk, rename " : "in memory, rename ") + std::to_string(n);
      EXPECT_EQ(e.status, 255) << where;
      EXPECT_EQ(e.text, "? System Error:\n? Input/output error\n? CLOSE(UNIT=" +
                            std::to_string(units[n - 1]) + ",...\n")
          << where;
      EXPECT_EQ(on_disk ? d.files() : m.files, before) << where;
    }
  }
}

// Without a fault the whole group is new, and no kept link stays behind;
// a group whose files are new puts back no file when it fails.
TEST(summary_group, the_whole_group_or_none_of_it) {
  scratch fresh, replaced, failed;
  write_group(fresh.dir.string());
  for (auto& [name, text] : earlier_group()) std::ofstream(replaced.dir / name) << text;
  write_group(replaced.dir.string());
  EXPECT_EQ(replaced.files(), fresh.files());
  EXPECT_EQ(fresh.files().size(), group.size());
  fio::rename_faults faults{4, ENOSPC};
  fio::attach_renames(&faults);
  ended e = run_to_end([&] { write_group(failed.dir.string()); });
  fio::attach_renames(nullptr);
  EXPECT_EQ(e.text, "? System Error:\n? No space left on device\n? CLOSE(UNIT=19,...\n");
  EXPECT_TRUE(failed.files().empty());
}

}  // namespace
