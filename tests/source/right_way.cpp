// Built only by the layering test: the same folder including what lies
// below it compiles, so that the wrong way's failure is the include's.
#include "input/series.h"
#include "model/pair.h"
