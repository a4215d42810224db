/*
 * Links nested coroutines into a chain: awaiting a routine runs it at once, and its end hands
 * control back to the one that awaited it. The whole chain shares one RoutineState, whose leaf is
 * the frame the scheduler resumes next.
 */
#include "engine/routine/routine.h"

#include <cassert>

#include "engine/routine/routine_scheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
  promise_type& inner = handle_.promise();
  inner.root = outer.promise().root;
  assert(inner.root && "a routine can only be awaited inside a started routine");
  inner.continuation = outer;
  inner.root->leaf = handle_;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& p = finished.promise();
  if (p.continuation) {
    p.root->leaf = p.continuation;
    return p.continuation;
  }
  p.root->finished = true;
  // Control returns to the scheduler's resume call. The finished frame stays suspended, so its
  // stored error can still be read.
  return std::noop_coroutine();
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* root = h.promise().root;
  assert(root && "waits are only possible inside a started routine");
  root->leaf = h;
  root->scheduler->SetWait(*root, *this);
}

}  // namespace engine
