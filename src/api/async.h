// An operation of an outside service that completes later, on the main
// thread. Routines wait for it with `co_await until{[op]{ return op->done(); }}`.
#pragma once

#include <memory>
#include <string>

namespace sino {

struct AsyncOp {
  enum class State { Pending, Completed, Faulted, Cancelled } state = State::Pending;
  std::string error;
  bool done() const { return state != State::Pending; }
  bool completed() const { return state == State::Completed; }
  bool faulted() const { return state == State::Faulted; }
  bool cancelled() const { return state == State::Cancelled; }
};

template <class T>
struct AsyncResult : AsyncOp {
  T value{};
};

}  // namespace sino
