#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "files/channel.h"
#include "files/fail.h"
#include "files/signals.h"
#include "output/rows.h"
#include "run/batch.h"
#include "run/cli.h"
#include "run/fonts.h"
#include "run/run.h"
#include "run/workers.h"
#include "threads/runtime.h"

// Set while the program image starts, before the main sequence.
static const bool fonts_set = (PLPLOT_fonts(), true);

namespace {

// The text of the run's end on standard error, whole.
void tell(const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = ::write(2, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += size_t(n);
  }
}

// Every end of a run, met at whatever depth, comes back here as its status
// and text. A signal that is ending the run already has the last word: its
// thread, still alive here, ends the process.
template <typename F>
int ended_by(F run_it) {
  try {
    // What the run leaves open or held when it ends goes here, with the
    // channels, before its text.
    fio::run_channels channels;
    return run_it();
  } catch (const fio::run_end& e) {
    if (!fio::claim_end())
      for (;;) ::pause();
    tell(e.text);
    return e.status;
  }
}

}  // namespace

// Without arguments the dialogue; with them a batch run. Either way every
// thread of the run is the runtime's, made here before anything is read.
int main(int argc, char* argv[]) {
  if (argc <= 1) {
    // The rows' threads and one that reads the next pair meanwhile.
    runtime rt(row_threads() + 1);
    return ended_by([&] { return run(rt); });
  }
  command c;
  if (const int status = ended_by([&] {
        c = parse(argc, argv);
        switch (c.what) {
          case command::help:
            help();
            return 0;
          case command::version:
            version();
            return 0;
          case command::usage:
            usage_error(c.error);
          case command::batch:
            break;
        }
        return -1;
      });
      status >= 0)
    return status;
  runtime rt(std::max(worker_count(c.o), row_threads()));
  return ended_by([&] { return batch(c.o, rt); });
}
