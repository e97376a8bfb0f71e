#include "files/replay.h"

namespace fio {

rs replay::next(record& r) {
  last = from::none;
  if (!keeping && at < ends.size()) {
    const size_t start = at ? ends[at - 1] : 0;
    r.s = kept.data() + start;
    r.len = int32_t(ends[at] - start);
    at++;
    last = from::kept;
    lines++;
    return rs::ok;
  }
  if (!keeping && stopped) {
    // Read again, the source would meet what it met at this place before
    // (a terminal's end of input would not come twice).
    stopped = false;
    return stop;
  }
  const rs got = src->next(r);
  if (got == rs::ok) {
    last = from::source;
    lines++;
  }
  if (!keeping) return got;
  if (got != rs::ok) {
    stopped = true;
    stop = got;
    return got;
  }
  kept.append(r.s, size_t(r.len));
  ends.push_back(kept.size());
  return got;
}

void replay::back() {
  if (last != from::none && lines > 0) lines--;
  if (last == from::kept) at--;
  if (last == from::source) {
    // The source hands the line out again, and it is kept again then.
    if (keeping) {
      ends.pop_back();
      kept.resize(ends.empty() ? 0 : ends.back());
    }
    src->back();
  }
  last = from::none;
}

void replay::rewind() {
  keeping = false;
  at = 0;
  lines = 0;
  last = from::none;
}

}  // namespace fio
