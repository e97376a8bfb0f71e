// Decade-layout records written without the general statement: the digits
// go straight into the record, as "(A8,I4,10I6)" would place them.
#pragma once
#include <cstdint>

#include "files/records.h"

// The record "(A8,I4,10I6)" writes with id, year and the first n of v
// (0 <= n <= 10), stored at line; returns its length, 12 + 6 n.
int32_t decade_record(const char id[8], int32_t year, const int32_t* v, int32_t n, char* line);

// Thousandths of a value, rounded half away from zero; a value beyond any
// six-column field stays beyond it.
int32_t thousandths(float value);

// A series of count values, values[0] in year first, as thousandths ten a
// record from the decade on, closed by -9999 in the next slot; nothing for
// a count below 1. False when the sink fails (its os_error says why).
bool decade_series(fio::sink& to, const char id[8], int32_t first, const float* values,
                   int32_t count);
// The same to a channel open for writing; a failure is the runtime failure
// report of a WRITE on it.
void decade_series(int32_t channel, const char id[8], int32_t first, const float* values,
                   int32_t count);
