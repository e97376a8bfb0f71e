#include "run/ahead.h"

#include "files/channel.h"
#include "files/fail.h"
#include "files/kept.h"
#include "files/records.h"
#include "files/io.h"

void pair_ahead::read(job& j) {
  // The console's input is the dialogue's: reading takes none of it.
  fio::memory_records none{""};
  fio::attach_console(&none, j.shown.get());
  try {
    // What the reading had open goes with its channels however it ends.
    fio::run_channels channels;
    j.p = read_pair(*j.spec, *j.front);
  } catch (...) {
    j.end = std::current_exception();
  }
  fio::attach_console(nullptr, nullptr);
}

void pair_ahead::start(const pair_spec& spec, pair_front& front,
                       const std::vector<std::string>& inputs) {
  drop();
  if (seat_ >= pool_.size()) return;
  for (const std::string& in : inputs)
    if (!fio::reads_again(in)) return;
  job_ = std::make_unique<job>();
  job_->spec = &spec;
  job_->front = &front;
  job& j = *job_;
  pool_.post(seat_, [this, &j] { read(j); });
}

pair_data pair_ahead::take(const pair_spec& spec, pair_front& front) {
  if (!job_ || job_->spec != &spec) {
    drop();
    return read_pair(spec, front);
  }
  // What it has shown so far now, the rest as it comes.
  fio::sink& console = fio::console_out();
  if (!job_->shown->release(console)) fio::fail_os(console.os_error(), "WRITE", fio::con);
  pool_.wait(seat_);
  const std::unique_ptr<job> j = std::move(job_);
  if (j->end) {
    try {
      std::rethrow_exception(j->end);
    } catch (const fio::run_end& e) {
      // Ended here, as if met here: this thread's files go the same way.
      fio::end_run(e.status, e.text);
    }
  }
  return std::move(j->p);
}

void pair_ahead::drop() {
  if (!job_) return;
  pool_.wait(seat_);
  job_.reset();
}
