#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/time/game_time.h"

namespace engine {

class Component;
class RoutineScheduler;

// One started routine: its outermost coroutine, the innermost one currently suspended, its wait and
// its owner (null for work that belongs to no component).
struct RoutineState {
  uint64_t id = 0;
  RoutineScheduler* scheduler = nullptr;
  const Component* owner = nullptr;
  Routine::Handle top;
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  double deadline = 0;
  std::function<bool()> condition;
  int64_t waitFrame = 0;  // frame the wait began; a wait never ends in the frame it began
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

// Refers to a started routine; stays safe to use after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t Id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  uint64_t id_ = 0;
};

// Runs routines on the game thread: starts them, resumes those whose wait is over once per frame,
// and stops them by handle, by owner or all at once. A stopped routine never resumes and its
// coroutine frames (and locals) are destroyed as soon as it is not on the stack.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const GameTime& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Routine routine, const Component* owner = nullptr);
  void Stop(RoutineHandle handle);
  void StopOwnedBy(const Component* owner);
  void StopAll();
  bool IsRunning(RoutineHandle handle) const;
  std::size_t Count() const;

  // Resumes every routine whose wait is over; called once per frame by the frame loop.
  void ResumeDue();

  // Records the wait of the routine now suspending; used by the wait awaiters. The condition moves
  // into the routine's state, so nothing the awaiter holds outlives its suspension.
  void SetWait(RoutineState& state, WaitAwaiter& wait) const;

 private:
  RoutineState* Find(uint64_t id) const;
  bool Due(const RoutineState& state) const;
  void Resume(RoutineState& state);
  void Finish(RoutineState& state);
  void Sweep();

  const GameTime& time_;
  std::vector<std::unique_ptr<RoutineState>> states_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
