// Field editing: one field in, one field out. Knows nothing of formats or records.
#pragma once
#include <cstdint>

namespace fio {

// One data edit as format control hands it out, with the modes in force.
struct edit {
  char kind;          // 'A','I','F','E','D','G','L'
  int32_t w;          // width (defaults already applied)
  int32_t d;          // decimals (F E D G); minimum digits (I), -1 when none
  int32_t e;          // exponent digits, -1 when none
  int32_t scale;      // kP
  bool bz;            // blanks read as zeros
  bool sp;            // plus signs written
};

// Input. s[0..n) is the field as taken from the record (already cut at a comma
// and at the end of the record). Numeric conversions return false on an
// illegal character; the value is then unchanged. in_int reads an integer
// field (I, or G for an integer item), in_real a real one (F E D, or G).
bool in_int(const edit& e, const char* s, int32_t n, int32_t& v);
bool in_real(const edit& e, const char* s, int32_t n, float& v);

// A real that meets an integer item, read under F E D or written under I: its
// whole part, or false when no 32-bit integer holds it (and for NaN).
bool integer_part(float f, int32_t& v);
// w is the descriptor's width (n may be shorter at the end of the record).
void in_text(int32_t w, const char* s, int32_t n, char* dst, int32_t len);
bool in_logical(const char* s, int32_t n);

// Output. Each writes exactly e.w characters at out (which has room for them):
// out_int under I (or G), out_real under F E D G.
void out_int(const edit& e, int32_t v, char* out);
void out_real(const edit& e, float v, char* out);
// n reals under one edit, into n fields of e.w columns from out.
void out_reals(const edit& e, const float* v, int32_t n, char* out);
void out_text(int32_t w, const char* s, int32_t len, char* out);
void out_logical(int32_t w, bool v, char* out);

// List-directed output of a real: the characters after the leading blank(s)
// of the value, e.g. "250.000" or "5.000000E-02", with "-" for negatives.
// Returns the number of characters written (at most 16).
int32_t out_free_real(float v, char* out);

}  // namespace fio
