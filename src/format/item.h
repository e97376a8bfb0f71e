// The item list of a statement: integers, reals, texts and logicals, single or counted runs.
#pragma once
#include <cstdint>
#include "format/text.h"

namespace fio {

enum class ik : uint8_t { i32, r32, txt, lgl };

struct item {
  ik kind;
  void* p;          // first element
  int32_t len = 0;  // text length
  int32_t n = 1;    // elements in the run
};

// Items refer to the caller's variables; output items may name constants,
// which live until the end of the statement's full expression.
inline item it(const int32_t& v) { return {ik::i32, const_cast<int32_t*>(&v), 0, 1}; }
inline item it(const float& v) { return {ik::r32, const_cast<float*>(&v), 0, 1}; }
inline item it(const bool& v) { return {ik::lgl, const_cast<bool*>(&v), 0, 1}; }
template <int N>
inline item it(const text<N>& t) { return {ik::txt, const_cast<char*>(t.c), N, 1}; }
inline item txt(const char* s, int32_t len) { return {ik::txt, const_cast<char*>(s), len, 1}; }
inline item run(const int32_t* p, int32_t n) { return {ik::i32, const_cast<int32_t*>(p), 0, n}; }
inline item run(const float* p, int32_t n) { return {ik::r32, const_cast<float*>(p), 0, n}; }
template <int N>
inline item run(const text<N>* t, int32_t n) { return {ik::txt, const_cast<char*>(t->c), N, n}; }

}  // namespace fio
