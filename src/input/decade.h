// Decade lines of a ring-width file, read without the general statement.
#pragma once
#include <cstdint>

// Line s[0..n) as "(A,T9,I4,10I6)" reads it: the identifier from columns 1-8,
// the year from 9-12 and ten values from 13-72 (blank past the end of the
// line). Returns false, with nothing stored, for a line it leaves to that
// statement: one with anything but blanks, digits and signs in columns 9-72,
// or with a sign where no number allows one.
bool decade_line(const char* s, int32_t n, char id[8], int32_t& year, int32_t v[10]);
