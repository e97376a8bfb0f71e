// The quick paths of F and I editing, for the fields a run writes by the million.
#pragma once
#include "format/edit.h"

namespace fio {

// Fw.d with 8 <= w <= 40, d <= 7 and no scale factor, for |v| < 10^7: writes
// the e.w characters the general path would write and returns true; returns
// false, with nothing written, for every other edit or value.
bool fast_fixed(const edit& e, float v, char* out);

// The same for n values into n fields of e.w columns at out; values beyond
// the quick path go to out_real one by one. False, nothing written, for an
// edit the quick path does not take.
bool fast_fixed_run(const edit& e, const float* v, int32_t n, char* out);

// Iw and Iw.m (m <= 7; G for an integer item) for |v| < 10^8 and w <= 40, in
// the same way; false, nothing written, otherwise.
bool fast_int(const edit& e, int32_t v, char* out);

}  // namespace fio
