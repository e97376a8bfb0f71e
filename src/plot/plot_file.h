// A plot file written whole or not at all, through the program's one
// mechanism for that: the drawing writes a temporary file beside the target,
// which replaces the target only when the drawing has succeeded.
#pragma once
#include <string>
#include "files/whole.h"

struct plot_file {
  fio::staged file;
  int fd() const { return file.fd; }  // open on the temporary, for the drawing to write
};

// Creates the temporary for the file `name`; false, with the system's text
// in `why`, when that file could not be written.
bool open_plot_file(const std::string& name, plot_file& f, std::string& why);
// Puts the finished temporary in the target's place; false, with why, when
// it cannot (the temporary is then removed and the target left as it was).
bool keep_plot_file(plot_file& f, std::string& why);
// Removes the temporary; the target stays as it was.
void drop_plot_file(plot_file& f);
