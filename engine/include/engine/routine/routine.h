#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;

// A step-by-step routine: a C++20 coroutine returning Routine. It waits with
//   co_await NextFrame{};  co_await WaitSeconds{s};  co_await WaitRealSeconds{s};
//   co_await WaitUntil{[] { return ready; }};  co_await IOther();   (a nested routine)
// Nothing runs until it is started (Component::StartRoutine or RoutineScheduler::Start), which runs its
// first step at once. Destroying a Routine destroys its coroutine frame and with it its locals.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* root = nullptr;
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
    std::exception_ptr error;
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it nested: its first step starts at once and the outer routine resumes
  // when it ends. A failure inside it comes out of the co_await.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle outer) noexcept;
  void await_resume();

 private:
  Handle handle_;
};

enum class WaitKind { None, Frame, GameSeconds, RealSeconds, Condition };

// Shared part of the wait awaiters: they record the wait in the running routine's state.
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame : WaitAwaiter {
  NextFrame() : WaitAwaiter{WaitKind::Frame, 0, {}} {}
};
// Waits N seconds of game time; does not run out while the time scale is 0.
struct WaitSeconds : WaitAwaiter {
  explicit WaitSeconds(double s) : WaitAwaiter{WaitKind::GameSeconds, s, {}} {}
};
// Waits N seconds of real time, whatever the time scale.
struct WaitRealSeconds : WaitAwaiter {
  explicit WaitRealSeconds(double s) : WaitAwaiter{WaitKind::RealSeconds, s, {}} {}
};
// Waits until the condition holds; checked once per frame, from the next frame on. A condition that
// captures by value (a shared_ptr, say) must be awaited as a named variable
// (`WaitUntil ready(...); co_await ready;`): g++ 12 destroys such captures twice when the awaiter
// is a temporary of the co_await expression.
struct WaitUntil : WaitAwaiter {
  explicit WaitUntil(std::function<bool()> c) : WaitAwaiter{WaitKind::Condition, 0, std::move(c)} {}
};

}  // namespace engine
