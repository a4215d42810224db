/*
 * Tests coroutine routines: when they start, what they wait for and how they end. StartRoutine
 * runs the body up to its first wait; after that each Runtime frame resumes the routines whose
 * wait is over. Most tests build a Fixture, start a routine that notes its steps in a trace, step
 * frames and compare the trace. Stopping a routine destroys its coroutine frame, and with it the
 * locals, which Witness makes visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

// Sixty frames make one second, so the waits below can be counted in frames.
constexpr double kFrame = 1.0 / 60.0;

// A component whose routines write what they do into a shared trace.
struct Tracer : Component {
  // Null until Fixture sets it; Note must not be called before then.
  std::vector<std::string>* trace = nullptr;
  void Note(std::string s) { trace->push_back(std::move(s)); }
};

struct Fixture {
  std::vector<std::string> trace;  // outlives the runtime, whose routines write to it as they end
  Application runtime;
  // Points into the runtime, which owns the component, and is dead once its object is destroyed.
  // It is declared after the runtime because its initialiser uses it.
  Tracer* tracer;
  Fixture() : tracer(&runtime.CreateObject("owner").AddComponent<Tracer>()) { tracer->trace = &trace; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
  }
};

// The wait is taken by value, so a copy lives in the coroutine frame while it is suspended; the
// tracer is a reference and must outlive the routine.
Routine Steps(Tracer& t, WaitAwaiter wait) {
  t.Note("first");
  co_await wait;
  t.Note("second");
}

// A local whose destruction the test can observe.
struct Witness {
  std::vector<std::string>* trace;
  ~Witness() { trace->push_back("locals destroyed"); }
};

Routine Long(Tracer& t) {
  Witness w{t.trace};
  // The loop has no exit, so this routine ends only by being stopped at its wait.
  for (int i = 0;; ++i) {
    t.Note("tick");
    co_await NextFrame{};
  }
}

Routine Inner(Tracer& t) {
  t.Note("inner start");
  co_await WaitSeconds(0.5);
  t.Note("inner end");
}

Routine Outer(Tracer& t) {
  t.Note("outer start");
  // The inner routine starts within the same step, so no frame passes between the two start notes.
  co_await Inner(t);
  t.Note("outer end");
}

TEST(Routine, FirstStepRunsInsideTheStartCall) {
  Fixture f;
  f.tracer->StartRoutine(Steps(*f.tracer, NextFrame{}));
  EXPECT_EQ(f.trace, (std::vector<std::string>{"first"}));
  f.Frames(1);
  EXPECT_EQ(f.trace, (std::vector<std::string>{"first", "second"}));
}

struct WaitCase {
  const char* name;
  WaitAwaiter wait;
  double timeScale;
  int framesBeforeEnd;  // frames that pass before the routine goes on; -1: it never does
};

TEST(Routine, WaitsEndAsTheirClockSays) {
  bool flag = false;
  // At scale 0.5 a frame adds half as much game time, so one second takes 120 frames. At scale 0
  // game time stands still, but the real-time wait still ends after 60.
  const WaitCase cases[] = {
      {"one frame", NextFrame{}, 1, 1},
      {"game seconds", WaitSeconds(1.0), 1, 60},
      {"game seconds at scale 0.5", WaitSeconds(1.0), 0.5, 120},
      {"game seconds at scale 0", WaitSeconds(1.0), 0, -1},
      {"real seconds at scale 0", WaitRealSeconds(1.0), 0, 60},
      {"zero seconds still waits a frame", WaitSeconds(0), 1, 1},
      {"until a condition", WaitUntil([&] { return flag; }), 1, -1},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.runtime.Time().timeScale = c.timeScale;
    f.tracer->StartRoutine(Steps(*f.tracer, c.wait));
    int frames = 0;
    // One entry means the second step hasn't run. The limit of 400 lies well beyond the longest
    // finite wait, 120, and so stands for never.
    while (f.trace.size() == 1 && frames < 400) {
      f.Frames(1);
      ++frames;
    }
    EXPECT_EQ(c.framesBeforeEnd < 0 ? 400 : c.framesBeforeEnd, frames);
  }
}

TEST(Routine, ConditionIsCheckedEveryFrame) {
  Fixture f;
  bool ready = false;
  f.tracer->StartRoutine(Steps(*f.tracer, WaitUntil([&] { return ready; })));
  f.Frames(5);
  ready = true;
  f.Frames(1);
  EXPECT_EQ(f.trace.back(), "second");
}

Routine WaitsOnSharedState(Tracer& t, std::shared_ptr<bool> ready) {
  // The condition holds its own copy of the shared pointer, and naming it keeps it in the
  // coroutine frame instead of in a temporary that dies with the wait.
  WaitUntil first([ready] { return *ready; });
  co_await first;
  t.Note("ready");
  WaitUntil second([ready] { return !*ready; });
  co_await second;
  t.Note("done");
}

TEST(Routine, NamedConditionsCapturingSharedStateAreReleasedWithTheirWait) {
  Fixture f;
  auto ready = std::make_shared<bool>(false);
  f.tracer->StartRoutine(WaitsOnSharedState(*f.tracer, ready));
  f.Frames(2);
  *ready = true;
  f.Frames(2);
  *ready = false;
  f.Frames(2);
  EXPECT_EQ(f.trace, (std::vector<std::string>{"ready", "done"}));
  // Only the test's pointer is left: the parameter and both conditions' copies went when the
  // routine finished.
  EXPECT_EQ(ready.use_count(), 1) << "no copy of the condition is left behind";
}

TEST(Routine, StopsWhenTheOwnerIsDisabledOrDestroyedAndNeverResumes) {
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "disabled");
    Fixture f;
    f.tracer->StartRoutine(Long(*f.tracer));
    // The start call notes one tick and each of these frames another, three in all.
    f.Frames(2);
    if (destroy)
      f.runtime.Destroy(f.tracer->Object());
    else
      f.tracer->Object().SetActive(false);
    f.Frames(1);
    // A destroyed object goes at the end of the frame, so its routine still runs in that frame.
    std::vector<std::string> expected(destroy ? 4 : 3, "tick");
    expected.push_back("locals destroyed");
    EXPECT_EQ(f.trace, expected);
    if (!destroy) {
      // Activating the object again must not bring the routine back, so the last note stays the
      // same.
      f.tracer->Object().SetActive(true);
      f.Frames(3);
      EXPECT_EQ(f.trace.back(), "locals destroyed");
    }
    EXPECT_EQ(f.runtime.Routines().Count(), 0u);
  }
}

TEST(Routine, DisablingTheComponentAloneKeepsItsRoutines) {
  Fixture f;
  f.tracer->StartRoutine(Long(*f.tracer));
  // Unlike deactivating the object, this leaves the routine running: one tick from the start, one
  // from the frame.
  f.tracer->SetEnabled(false);
  f.Frames(1);
  EXPECT_EQ(f.trace.size(), 2u);
}

TEST(Routine, RefusedOnAnInactiveObject) {
  Fixture f;
  f.tracer->Object().SetActive(false);
  log::Capture capture;
  // Calling Long runs none of its body, so a refused routine leaves the trace empty.
  EXPECT_FALSE(f.tracer->StartRoutine(Long(*f.tracer)));
  EXPECT_TRUE(f.trace.empty());
  EXPECT_TRUE(capture.Contains("was not started"));
}

TEST(Routine, NestedRoutineResumesTheOuterOneWhenItEnds) {
  Fixture f;
  f.tracer->StartRoutine(Outer(*f.tracer));
  EXPECT_EQ(f.trace, (std::vector<std::string>{"outer start", "inner start"}));
  // Half a second is 30 frames: after 29 nothing has moved, and the thirtieth ends the inner and
  // the outer routine together.
  f.Frames(29);
  EXPECT_EQ(f.trace.size(), 2u);
  f.Frames(1);
  EXPECT_EQ(f.trace, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST(Routine, StopByHandleAndStopAll) {
  Fixture f;
  RoutineHandle a = f.tracer->StartRoutine(Long(*f.tracer));
  // Started on the scheduler directly rather than through the component, so StopAll has to reach
  // routines of both kinds.
  RoutineHandle b = f.runtime.Routines().Start(Long(*f.tracer));
  EXPECT_TRUE(f.runtime.Routines().IsRunning(a));
  f.tracer->StopRoutine(a);
  EXPECT_FALSE(f.runtime.Routines().IsRunning(a));
  EXPECT_TRUE(f.runtime.Routines().IsRunning(b));
  f.runtime.Routines().StopAll();
  EXPECT_FALSE(f.runtime.Routines().IsRunning(b));
  // One for each routine: stopping by handle and stopping everything both clean up the locals.
  EXPECT_EQ(std::count(f.trace.begin(), f.trace.end(), "locals destroyed"), 2);
}

// The handle comes by pointer because the first step runs before StartRoutine has returned it; it
// may be read only after the first wait.
Routine StopsItself(Tracer& t, RoutineHandle* self) {
  Witness w{t.trace};
  t.Note("before");
  co_await NextFrame{};
  // A coroutine can't be destroyed while it is executing, so the stop takes effect when it next
  // suspends.
  t.GetRuntime().Routines().Stop(*self);
  t.Note("runs on to its next wait");
  co_await NextFrame{};
  t.Note("never");
}

TEST(Routine, ARoutineThatStopsItselfEndsAtItsNextWait) {
  Fixture f;
  RoutineHandle self;
  self = f.tracer->StartRoutine(StopsItself(*f.tracer, &self));
  f.Frames(3);
  EXPECT_EQ(f.trace, (std::vector<std::string>{"before", "runs on to its next wait", "locals destroyed"}));
}

Routine Throws(Tracer& t) {
  co_await NextFrame{};
  t.Note("throwing");
  throw std::runtime_error("broken step");
}

Routine CatchesNothing(Tracer& t) {
  // The exception surfaces here, in the waiting routine, which doesn't catch it, so both end.
  co_await Throws(t);
  t.Note("never");
}

TEST(Routine, AFailureIsLoggedAndEndsTheRoutineOnly) {
  Fixture f;
  log::Capture capture;
  f.tracer->StartRoutine(CatchesNothing(*f.tracer));
  // The first frame throws; the second shows that frames go on afterwards.
  f.Frames(2);
  EXPECT_EQ(f.trace, (std::vector<std::string>{"throwing"}));
  EXPECT_TRUE(capture.Contains("broken step"));
  EXPECT_EQ(f.runtime.Routines().Count(), 0u);
}

}  // namespace
}  // namespace engine
