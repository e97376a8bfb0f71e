// The directory a run writes into, made with its parents when missing.
#pragma once
#include <string>

// A failure is the runtime failure report of opening the result file.
void make_dirs(const std::string& dir);
