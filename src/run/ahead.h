// The dialogue's next pair read (its series and offsets) on a thread of the
// run's pool while the pair before it writes its rows and its plot menu
// waits. What the reading shows on the console is held and shown when the
// dialogue comes to the pair, as it would have been shown then; an end of
// the run met in it is raised only then; a pair the dialogue never comes to
// leaves nothing. Its computation, which shows nothing and cannot fail, waits
// for its turn: two pairs' results at once would cost more memory than the
// time it takes.
#pragma once
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "files/deferred.h"
#include "run/pipeline.h"
#include "threads/pool.h"

class pair_ahead {
 public:
  // Reads on the pool's thread seat, which no other work may use; without
  // such a thread every pair is read when its turn comes.
  pair_ahead(thread_pool& pool, int32_t seat) : pool_(pool), seat_(seat) {}
  ~pair_ahead() { drop(); }
  pair_ahead(const pair_ahead&) = delete;
  pair_ahead& operator=(const pair_ahead&) = delete;

  // Starts reading the pair, when every one of its inputs is a plain file:
  // one that can be read before its turn without waiting on a writer or
  // taking lines meant for another reader. spec and front stay the caller's
  // until the pair is taken or dropped.
  void start(const pair_spec& spec, pair_front& front, const std::vector<std::string>& inputs);
  // The pair, read in its turn: the one started, or read now when it was not.
  pair_data take(const pair_spec& spec, pair_front& front);
  // The pair started forgotten, once its reading is done.
  void drop();

 private:
  struct job {
    std::unique_ptr<fio::deferred_sink> shown = std::make_unique<fio::deferred_sink>();
    const pair_spec* spec = nullptr;
    pair_front* front = nullptr;
    pair_data p;
    std::exception_ptr end;  // how its reading ended when it did not end well
  };
  void read(job& j);
  thread_pool& pool_;
  int32_t seat_;
  std::unique_ptr<job> job_;  // under way on the seat's thread
};
