#include <unistd.h>

#include <cerrno>
#include <string>

#include "fmt/fail.h"
#include "run/batch.h"
#include "run/cli.h"
#include "run/fonts.h"
#include "run/run.h"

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

int dispatch(int argc, char* argv[]) {
  if (argc <= 1) return run();
  const command c = parse(argc, argv);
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
  return batch(c.o);
}

}  // namespace

// Without arguments the dialogue; with them a batch run. Every end of a run,
// met at whatever depth, comes back here as its status and text.
int main(int argc, char* argv[]) {
  try {
    return dispatch(argc, argv);
  } catch (const fmt::run_end& e) {
    tell(e.text);
    return e.status;
  }
}
