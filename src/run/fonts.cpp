/*
 * Sets both font directory variables, replacing values inherited from the environment.
 */
#include "run/fonts.h"

#include <cstdlib>

void PLPLOT_fonts() {
  setenv("PLPLOT_LIB", LORVAK_FONT_DIR, 1);
  setenv("PGPLOT_DIR", LORVAK_FONT_DIR, 1);
}
