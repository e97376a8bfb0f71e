// The directory a run writes into, made with its parents when missing.
#pragma once
#include <string>

// A failure is the runtime failure report of opening the result file. The
// directories made are removed again when the process ends with them empty,
// as a stop or a signal leaves them: a run that writes nothing leaves nothing.
void make_dirs(const std::string& dir);
