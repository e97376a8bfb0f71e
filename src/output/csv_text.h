// Fields of the CSV exports: numbers as the shortest text that reads back to
// the same single-precision value, texts quoted when they need it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

void csv_number(std::string& line, float v);
void csv_number(std::string& line, int32_t v);
// Quoted (quotes doubled) when it holds a comma, a quote or a line break.
void csv_text(std::string& line, std::string_view s);
