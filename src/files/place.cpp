#include "files/place.h"

#include <sys/stat.h>

#include "files/whole.h"

namespace fio {

place place_of(std::string_view given) {
  place p;
  std::string name;
  if (given.empty() || given.find('\0') != given.npos || resolve(std::string(given), name) != 0)
    return p;
  struct stat st;
  if (::stat(name.c_str(), &st) == 0) {
    p.known = true;
    p.regular = S_ISREG(st.st_mode);
    p.dev = st.st_dev;
    p.ino = st.st_ino;
    return p;
  }
  // The nearest directory that exists, and the rest of the name below it
  // (an output directory is made only when the first file is written).
  std::string dir = name, rest;
  for (;;) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    size_t slash = dir.rfind('/');
    std::string last = dir.substr(slash == std::string::npos ? 0 : slash + 1);
    if (last != ".") rest = rest.empty() ? last : last + "/" + rest;
    if (slash == std::string::npos) {
      dir = ".";
    } else {
      dir = slash == 0 ? "/" : dir.substr(0, slash);
    }
    if (::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) break;
    if (dir == "." || dir == "/") return p;
  }
  p.known = true;
  p.dev = st.st_dev;
  p.ino = st.st_ino;
  p.rest = rest;
  return p;
}

}  // namespace fio
