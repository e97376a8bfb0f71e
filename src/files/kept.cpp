/*
 * Keeps input bytes in one map by name, shared by all threads under a mutex, while each thread has
 * its own switch for keeping.
 */
#include "files/kept.h"

#include <sys/stat.h>

#include <map>
#include <memory>
#include <mutex>

namespace fio {

namespace {

thread_local bool keeping = false;

struct store {
  std::mutex m;
  std::map<std::string, std::unique_ptr<std::string>, std::less<>> inputs;
};

store& kept() {
  static store s;
  return s;
}

}  // namespace

void keep_inputs(bool on) { keeping = on; }
bool keeping_inputs() { return keeping; }

std::string& keep_input(std::string_view name) {
  store& s = kept();
  std::lock_guard<std::mutex> hold(s.m);
  auto [at, fresh] = s.inputs.try_emplace(std::string(name));
  if (fresh) at->second = std::make_unique<std::string>();
  // The lock covers only the lookup; the caller uses the text after its release.
  return *at->second;
}

const std::string* kept_input(std::string_view name) {
  store& s = kept();
  std::lock_guard<std::mutex> hold(s.m);
  auto f = s.inputs.find(name);
  return f == s.inputs.end() ? nullptr : f->second.get();
}

bool reads_again(const std::string& name) {
  struct stat st;
  // Links are followed; a name that stat cannot examine gives false.
  return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace fio
