/*
 * Queues records as one text plus end offsets until release replays them in order and later calls
 * go straight through.
 */
#include "files/deferred.h"

namespace fio {

bool deferred_sink::put(const char* s, int32_t len, bool end_line) {
  std::lock_guard<std::mutex> hold(m_);
  if (to_) return to_->put(s, len, end_line);
  text_.append(s, size_t(len));
  // Only ends are kept: puts of 3 and 2 characters store 3 and 5, so the second starts at 3.
  pieces_.push_back({text_.size(), end_line, false});
  return true;
}

bool deferred_sink::flush() {
  std::lock_guard<std::mutex> hold(m_);
  return to_ ? to_->flush() : true;
}

bool deferred_sink::finish() {
  std::lock_guard<std::mutex> hold(m_);
  if (to_) return to_->finish();
  pieces_.push_back({text_.size(), false, true});
  return true;
}

int deferred_sink::os_error() const {
  std::lock_guard<std::mutex> hold(m_);
  return to_ ? to_->os_error() : 0;
}

bool deferred_sink::release(sink& to) {
  std::lock_guard<std::mutex> hold(m_);
  size_t start = 0;
  for (const piece& p : pieces_) {
    const bool ok = p.finish ? to.finish()
                             : to.put(text_.data() + start, int32_t(p.end - start), p.end_line);
    if (!ok) return false;
    start = p.end;
  }
  text_.clear();
  pieces_.clear();
  // Set under the lock held for the whole replay, so no put overtakes a held record.
  to_ = &to;
  return true;
}

}  // namespace fio
