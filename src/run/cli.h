// The command line: its options, the usage text, --help and --version.
#pragma once
#include <string>
#include "run/options.h"

struct command {
  enum kind { batch, help, version, usage } what = batch;
  options o;
  std::string error;  // usage: what is wrong, in one line
};

// Checks everything that needs no file: unknown options, missing values,
// the required options, the READ format, the count of files.
command parse(int argc, char* argv[]);

void help();     // the usage text, every option, the exit statuses
void version();  // the version and the capacities built in

// The line, then "Try 'lorvak --help'.", on standard error; exit status 2.
[[noreturn]] void usage_error(const std::string& what);
