// What a fork needs of the process it is made from: no other thread while
// it forks, since the child goes on with only the forking thread's copy of
// locks that others may have held (in malloc, in stdio).
#pragma once

struct fork_guard {
  virtual ~fork_guard() = default;
  virtual void alone() = 0;     // every other thread ended
  virtual void together() = 0;  // and started again, after the fork
};
