// The progress line of batch runs: when it is drawn, redrawn and erased,
// against a clock the test sets, on a pipe that stands for the terminal.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "run/progress.h"

namespace {

struct terminal {
  int fd[2];
  terminal() {
    EXPECT_EQ(pipe(fd), 0);
    fcntl(fd[0], F_SETFL, O_NONBLOCK);
  }
  ~terminal() {
    close(fd[0]);
    close(fd[1]);
  }
  std::string take() {
    std::string s;
    char b[4096];
    ssize_t n;
    while ((n = read(fd[0], b, sizeof b)) > 0) s.append(b, size_t(n));
    return s;
  }
};

TEST(progress, text_of_pairs_series_time_and_rest) {
  const struct {
    int32_t done, pairs;
    int64_t series;
    double seconds;
    const char* text;
  } rows[] = {
      {0, 10, 0, 0.5, "lorvak: 0 of 10 pairs, 0 series, 0:00"},
      {1, 4, 30, 1.9, "lorvak: 1 of 4 pairs, 30 series, 0:01, about 0:05 left"},
      {2500, 10000, 75000, 61.0, "lorvak: 2500 of 10000 pairs, 75000 series, 1:01, about 3:03 left"},
      {1, 3, 30, 3601.0, "lorvak: 1 of 3 pairs, 30 series, 1:00:01, about 2:00:02 left"},
      {10, 10, 300, 12.0, "lorvak: 10 of 10 pairs, 300 series, 0:12"},
  };
  for (const auto& r : rows) EXPECT_EQ(progress::text(r.done, r.pairs, r.series, r.seconds), r.text);
}

TEST(progress, drawn_after_a_second_at_most_four_times_a_second_and_erased) {
  terminal t;
  double now = 0;
  {
    progress p(4, true, t.fd[1], [&] { return now; });
    now = 0.9;
    p.pair_done(30);  // too soon
    EXPECT_EQ(t.take(), "");
    now = 1.2;
    p.pair_done(20);
    EXPECT_EQ(t.take(), "\rlorvak: 2 of 4 pairs, 50 series, 0:01, about 0:01 left");
    now = 1.3;
    p.pair_done(10);  // within a quarter second of the last drawing
    EXPECT_EQ(t.take(), "");
    // A line written meanwhile: the progress line erased, then drawn again.
    p.before_line();
    EXPECT_EQ(t.take(), "\r" + std::string(54, ' ') + "\r");
    p.after_line();
    EXPECT_EQ(t.take(), "\rlorvak: 3 of 4 pairs, 60 series, 0:01, about 0:00 left");
    now = 2.0;
    p.pair_done(5);  // the last: erased for good
    EXPECT_EQ(t.take(), "\r" + std::string(54, ' ') + "\r");
    p.before_line();
    p.after_line();
  }
  EXPECT_EQ(t.take(), "");
}

TEST(progress, a_shorter_text_covers_the_longer_one_and_lines_before_it_show_nothing) {
  terminal t;
  double now = 0;
  progress p(3, true, t.fd[1], [&] { return now; });
  p.before_line();  // nothing drawn yet: nothing to erase
  p.after_line();
  EXPECT_EQ(t.take(), "");
  now = 600.0;
  p.pair_done(100);
  EXPECT_EQ(t.take(), "\rlorvak: 1 of 3 pairs, 100 series, 10:00, about 20:00 left");
  now = 601.0;
  p.pair_done(0);
  EXPECT_EQ(t.take(), "\rlorvak: 2 of 3 pairs, 100 series, 10:01, about 5:00 left ");
  // Erased as wide as the text now shown.
  p.before_line();
  EXPECT_EQ(t.take(), "\r" + std::string(56, ' ') + "\r");
}

TEST(progress, not_shown_draws_nothing) {
  terminal t;
  double now = 0;
  {
    progress p(2, false, t.fd[1], [&] { return now; });
    now = 5;
    p.pair_done(1);
    p.before_line();
    p.after_line();
  }
  EXPECT_EQ(t.take(), "");
}

}  // namespace
