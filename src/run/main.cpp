#include "run/batch.h"
#include "run/cli.h"
#include "run/fonts.h"
#include "run/run.h"

// Set while the program image starts, before the main sequence.
static const bool fonts_set = (PLPLOT_fonts(), true);

// Without arguments the dialogue; with them a batch run.
int main(int argc, char* argv[]) {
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
