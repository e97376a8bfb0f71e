// The fixed-width texts the files and the dialogue use: identifiers of 8
// characters, file names of 30, lines of 80.
#pragma once
#include "fmt/text.h"

using id8 = fmt::text<8>;
using name30 = fmt::text<30>;
using line80 = fmt::text<80>;
