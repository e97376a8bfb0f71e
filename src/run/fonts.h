// Points the plotting library at its font files before anything else runs.
#pragma once
void PLPLOT_fonts();
