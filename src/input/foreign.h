// Files that are in no layout the ring-width readers take, told from their
// first line: read as a decade file, such a file would be a run of title
// lines, or no series at all.
#pragma once
#include <string>
#include "fmt/lines.h"

// "an XML file" (a TRiDaS file, for one), "a PDF file", "a binary file",
// "empty", or "" for a file that may be in one of the layouts.
std::string foreign_kind(fmt::source& src);
