#include <algorithm>

#include "output/rows.h"
#include "run/batch.h"
#include "run/cli.h"
#include "run/fonts.h"
#include "run/run.h"
#include "run/workers.h"
#include "threads/runtime.h"

// Set while the program image starts, before the main sequence.
static const bool fonts_set = (PLPLOT_fonts(), true);

// Without arguments the dialogue; with them a batch run. Either way every
// thread of the run is the runtime's, made here before anything is read.
int main(int argc, char* argv[]) {
  if (argc <= 1) {
    runtime rt(row_threads());
    return run(rt);
  }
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
  runtime rt(std::max(worker_count(c.o), row_threads()));
  return batch(c.o, rt);
}
