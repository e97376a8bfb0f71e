// The main sequence of a run.
#pragma once
int run();
