// An identifier cut to 8 bytes may have cut a UTF-8 character in two; the
// CSV exports, read as UTF-8 by their users' tools, write it without the
// piece. The stored identifier keeps its 8 bytes, as the fixed columns of the
// result files and the console need.
#pragma once
#include <string_view>

// s without the start of a character at its end that lacks the bytes it
// announces (a lead byte and fewer continuation bytes than it needs).
// Anything else, valid or not, is left as it is.
std::string_view without_cut_character(std::string_view s);
