// Built only by the layering test: a file of the input folder that includes
// a header of the run folder above it must not compile.
#include "input/series.h"
#include "run/pipeline.h"
