/*
 * Runs coroutines in steps, each lasting until the next wait. Start takes over a routine's frame
 * and runs its first step; a wait inside it reaches SetWait, and ResumeDue later continues the
 * routines whose wait is over. Stopping or finishing destroys the frames, but the state stays in
 * states_ until Sweep, so indices hold while routines run.
 */
#include "engine/routine/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/platform/log.h"

namespace engine {
namespace {

// Wait deadlines are sums of frame times; this keeps 180 frames of 1/60 s a full 3 seconds.
constexpr double kTimeEpsilon = 1e-7;

void DestroyFrames(RoutineState& state) {
  if (state.top) {
    // Nested routines go too, since each is owned by a Routine object whose destructor destroys
    // its frame.
    state.top.destroy();
    state.top = {};
  }
}

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& state : states_) DestroyFrames(*state);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
  Routine::Handle top = routine.Release();
  if (!top) return {};
  auto state = std::make_unique<RoutineState>();
  state->id = nextId_++;
  state->scheduler = this;
  state->owner = owner;
  state->top = top;
  state->leaf = top;
  top.promise().root = state.get();
  RoutineState& started = *state;
  states_.push_back(std::move(state));
  // The routine may already finish here, in which case the returned handle reports it as not
  // running.
  Resume(started);
  return RoutineHandle(started.id);
}

void RoutineScheduler::SetWait(RoutineState& state, WaitAwaiter& wait) const {
  state.wait = wait.kind;
  state.waitFrame = time_.frameCount;
  state.condition = std::exchange(wait.condition, {});
  if (wait.kind == WaitKind::GameSeconds) state.deadline = time_.time + wait.seconds;
  if (wait.kind == WaitKind::RealSeconds) state.deadline = time_.realTime + wait.seconds;
}

RoutineState* RoutineScheduler::Find(uint64_t id) const {
  for (const auto& state : states_)
    if (state->id == id) return state.get();
  return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  RoutineState* state = Find(handle.Id());
  if (!state || state->stopped || state->finished) return;
  state->stopped = true;
  // A routine that stops itself is on the stack; its frames go when it next suspends.
  if (!state->running) DestroyFrames(*state);
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
  // Destroying frames runs destructors that may start routines and grow states_; an index survives
  // that, an iterator might not.
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->owner == owner) Stop(RoutineHandle(states_[i]->id));
}

void RoutineScheduler::StopAll() {
  for (std::size_t i = 0; i < states_.size(); ++i) Stop(RoutineHandle(states_[i]->id));
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  RoutineState* state = Find(handle.Id());
  return state && !state->stopped && !state->finished;
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(states_.begin(), states_.end(),
                                                [](const auto& s) { return !s->stopped && !s->finished; }));
}

bool RoutineScheduler::Due(const RoutineState& state) const {
  if (state.stopped || state.finished || state.running) return false;
  // Even a wait of zero seconds lasts a frame: one begun in frame 10 is due from frame 11.
  if (time_.frameCount <= state.waitFrame) return false;
  switch (state.wait) {
    case WaitKind::None:
    case WaitKind::Frame:
      return true;
    case WaitKind::GameSeconds:
      return time_.time + kTimeEpsilon >= state.deadline;
    case WaitKind::RealSeconds:
      return time_.realTime + kTimeEpsilon >= state.deadline;
    case WaitKind::Condition:
      return state.condition();
  }
  return false;
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.running = true;
  // Cleared before resuming, because the step may set a new wait.
  state.wait = WaitKind::None;
  state.leaf.resume();
  state.running = false;
  if (state.finished) Finish(state);
  // The routine stopped itself during the step; now that it is suspended, its frames can be
  // destroyed. After Finish this does nothing, as top is already empty.
  if (state.stopped) DestroyFrames(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
  if (state.top.promise().error) log::Error("A routine failed: {}", Describe(state.top.promise().error));
  DestroyFrames(state);
}

void RoutineScheduler::ResumeDue() {
  // Routines started while this runs have had their first step and wait for the next frame.
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The reference outlasts growth of states_, which moves the pointers and not the states they
    // own.
    RoutineState& state = *states_[i];
    bool due = false;
    try {
      due = Due(state);
    } catch (const std::exception& e) {
      log::Error("A routine's wait condition failed: {}", e.what());
      // Otherwise the failing condition would be asked and logged again every frame.
      Stop(RoutineHandle(state.id));
    }
    if (due) Resume(state);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  std::erase_if(states_, [](const auto& s) { return (s->stopped || s->finished) && !s->running; });
}

}  // namespace engine
