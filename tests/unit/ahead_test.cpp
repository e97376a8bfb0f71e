// The dialogue's next pair read ahead of its turn: on the pool's thread while
// the caller goes on, its console lines shown only at its turn (and those
// written after the turn has come passed straight on), the end of the run it
// met raised only then, nothing of it when it is dropped; an input that is
// not a plain file read in its turn on the caller's thread.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ended.h"
#include "files/channel.h"
#include "files/deferred.h"
#include "files/fail.h"
#include "files/io.h"
#include "run/ahead.h"

namespace fs = std::filesystem;

namespace {

// The records a sink received: its text, each record ended by its line end
// ("$" left open when it stays open), "|" for each finish.
struct recording final : fio::sink {
  std::string text;
  int32_t refuse_at = 0;  // refuses its refuse_at-th put (from 1)
  int32_t puts = 0;
  bool put(const char* s, int32_t len, bool end_line) override {
    if (++puts == refuse_at) return false;
    text.append(s, size_t(len));
    text += end_line ? "\n" : "$";
    return true;
  }
  bool finish() override {
    text += "|";
    return true;
  }
  int os_error() const override { return 28; }
};

void put(fio::sink& s, const std::string& line, bool end_line = true) {
  s.put(line.data(), int32_t(line.size()), end_line);
}

TEST(deferred_sink, holds_its_records_in_order_until_released_then_passes_them_on) {
  fio::deferred_sink held;
  recording to;
  put(held, "one");
  put(held, "two > ", false);
  held.finish();
  put(held, "three");
  EXPECT_EQ(to.text, "");
  ASSERT_TRUE(held.release(to));
  EXPECT_EQ(to.text, "one\ntwo > $|three\n");
  put(held, "four");
  EXPECT_EQ(to.text, "one\ntwo > $|three\nfour\n");
}

TEST(deferred_sink, a_record_refused_ends_the_release) {
  fio::deferred_sink held;
  recording to;
  to.refuse_at = 2;
  put(held, "one");
  put(held, "two");
  put(held, "three");
  EXPECT_FALSE(held.release(to));
  EXPECT_EQ(to.text, "one\n");
}

// Records written on one thread while another releases them: every one
// arrives once, in order, whichever side of the release it falls on.
TEST(deferred_sink, a_thread_writing_while_another_releases_loses_no_record_and_keeps_their_order) {
  fio::deferred_sink held;
  recording to;
  std::string want;
  for (int i = 0; i < 2000; i++) want += std::to_string(i) + "\n";
  std::thread writer([&] {
    for (int i = 0; i < 2000; i++) put(held, std::to_string(i));
  });
  std::this_thread::yield();
  ASSERT_TRUE(held.release(to));
  writer.join();
  EXPECT_EQ(to.text, want);
}

struct scratch {
  std::string dir;
  scratch() {
    char t[] = "/tmp/lvk-ahead-XXXXXX";
    dir = mkdtemp(t) ? t : "";
  }
  ~scratch() { fs::remove_all(dir); }
  std::string at(const std::string& name) const { return dir + "/" + name; }
};

// Offsets that wait at a gate after their first line, and may then end the
// run; they note the thread that reads them.
struct gated_front final : pair_front {
  std::mutex m;
  std::condition_variable cv;
  bool entered = false, open = false, stop = false;
  std::thread::id reader;
  std::vector<offset> offsets(const pair_data& p) override {
    fio::write(fio::con, fio::fixed<"(1x,'offsets of ',i1,' series')">(), {fio::it(p.rw.count())});
    {
      std::unique_lock<std::mutex> lock(m);
      reader = std::this_thread::get_id();
      entered = true;
      cv.notify_all();
      cv.wait(lock, [&] { return open; });
    }
    if (stop) {
      fio::write(fio::con, fio::fixed<"(1x,'Sorry')">(), {});
      fio::stop(" b.pth: no good", 1);
    }
    return std::vector<offset>(size_t(p.rw.count()));
  }
  void wait_entered() {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return entered; });
  }
  void let_go() {
    std::lock_guard<std::mutex> lock(m);
    open = true;
    cv.notify_all();
  }
};

// A pair of two series in a plain file, the console in memory.
struct ahead_case : ::testing::Test {
  scratch s;
  pair_spec spec;
  gated_front front;
  fio::memory_sink console;
  thread_pool pool{2};
  ahead_case() {
    std::ofstream(s.at("b.rwl")) << "b1a     1950    10    20   999\n"
                                 << "b1b     1950    30    40    50   999\n";
    spec.rw_path = s.at("b.rwl");
    spec.rw_name.set("b.rwl");
    fio::attach_console(nullptr, &console);
  }
  ~ahead_case() override { fio::attach_console(nullptr, nullptr); }
};

// The file's name shown in its field of 30.
const std::string shown_b = "\n READING INCREMENT FILE :> b.rwl" + std::string(25, ' ') +
                            "\n\n Total series read =    2\n offsets of 2 series\n";

TEST_F(ahead_case, the_pair_is_read_on_the_pools_thread_and_shown_only_in_its_turn) {
  pair_ahead ahead(pool, 1);
  ahead.start(spec, front, {spec.rw_path});
  front.wait_entered();
  EXPECT_NE(front.reader, std::this_thread::get_id());
  EXPECT_EQ(console.text, "");
  front.let_go();
  pool.wait(1);
  EXPECT_EQ(console.text, "");
  const pair_data p = ahead.take(spec, front);
  EXPECT_EQ(console.text, shown_b);
  ASSERT_EQ(p.rw.count(), 2);
  EXPECT_EQ(p.rw.all[1].first, 1950);
  EXPECT_EQ(p.rw.all[1].rings(), 3);
  EXPECT_EQ(p.offsets.size(), 2u);
}

TEST_F(ahead_case, the_end_of_the_run_met_on_the_thread_is_raised_in_the_pairs_turn_after_its_lines) {
  front.stop = true;
  pair_ahead ahead(pool, 1);
  ahead.start(spec, front, {spec.rw_path});
  front.let_go();
  pool.wait(1);
  EXPECT_EQ(console.text, "");
  const ended e = run_to_end([&] { ahead.take(spec, front); });
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.text, " b.pth: no good\n");
  EXPECT_EQ(console.text, shown_b + " Sorry\n");
}

TEST_F(ahead_case, a_pair_dropped_on_its_thread_leaves_no_line_and_no_end) {
  front.stop = true;
  {
    pair_ahead ahead(pool, 1);
    ahead.start(spec, front, {spec.rw_path});
    front.let_go();
    ahead.drop();
  }
  pair_ahead left(pool, 1);
  left.start(spec, front, {spec.rw_path});
  // Left under way: its end waits for the thread and shows nothing.
  EXPECT_EQ(console.text, "");
}

TEST_F(ahead_case, an_input_that_is_no_plain_file_is_read_in_its_turn_on_the_callers_thread) {
  front.let_go();
  pair_ahead ahead(pool, 1);
  ahead.start(spec, front, {spec.rw_path, "/dev/null"});
  ahead.start(spec, front, {s.dir});
  ahead.start(spec, front, {s.at("missing")});
  EXPECT_EQ(console.text, "");
  const pair_data p = ahead.take(spec, front);
  EXPECT_EQ(front.reader, std::this_thread::get_id());
  EXPECT_EQ(console.text, shown_b);
  EXPECT_EQ(p.rw.count(), 2);
}

// Without a seat beside the others' the pair waits for its turn too.
TEST_F(ahead_case, without_a_thread_of_its_own_the_pair_is_read_in_its_turn) {
  front.let_go();
  pair_ahead ahead(pool, 2);
  ahead.start(spec, front, {spec.rw_path});
  EXPECT_EQ(console.text, "");
  ahead.take(spec, front);
  EXPECT_EQ(front.reader, std::this_thread::get_id());
}

}  // namespace
