// The fixed-width texts the files and the dialogue use: identifiers of 8
// characters, file names of 30, lines of 80.
#pragma once
#include "format/text.h"

using id8 = fio::text<8>;
using name30 = fio::text<30>;
using line80 = fio::text<80>;
