/*
 * Feeds SDL events to a window and checks what reaches the engine's screen, key and pointer
 * modules, the components and the main loop. Events take one of two routes: Handle passes one
 * straight to the window, while SDL_PushEvent shows it to SDL's watchers at once and leaves a copy
 * in the queue for PumpEvents or WindowLoop::Run. Key and pointer state is read after a runtime
 * frame, whereas pauses, focus changes and quits are read from the Listener with no frame between.
 * Several tests run one frame first so that the listener is awake before the events come.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/key_input.h"
#include "engine/input/pointer_input.h"
#include "engine/platform/screen.h"
#include "engine/routine/routine.h"
#include "gl_fixture.h"
#include "platform/window_loop.h"
#include "png_reading.h"
#include "support/temp_dir.h"

namespace brimlo::testing {
namespace {

// Notes what the application tells components.
struct Listener : engine::Component {
  // One entry for each call, oldest first, so comparing with {true, false} checks the order and
  // also that nothing was told twice.
  std::vector<bool> pauses;
  std::vector<bool> focus;
  int quits = 0;
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
  void OnApplicationQuit() override { ++quits; }
};

class WindowEvents : public GlFixture {
 protected:
  void SetUp() override {
    OpenWindow(300, 500);
    // When no window could be opened the listener stays null and the runtime is left alone.
    if (!window) return;
    listener = &runtime.CreateObject("listener").AddComponent<Listener>();
  }
  // The position is a fraction of the window from 0 to 1, as SDL reports touches, not pixels.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  static SDL_Event AppEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  }
  // Raises the events as a phone's system does: SDL's watchers see each one at once, on the
  // calling thread, and it waits in the queue for the loop's next turn.
  static void Raise(std::initializer_list<SDL_Event> events) {
    // Each event is copied because SDL_PushEvent takes a mutable pointer and the list's elements
    // are const. It returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure. A failed assertion leaves this helper, not the calling test.
    for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  Listener* listener = nullptr;
};

TEST_F(WindowEvents, TheWindowsSizeIsTheScreens) {
  const auto& screen = runtime.Module<engine::Screen>();
  EXPECT_EQ(screen.Width(), 300);
  EXPECT_EQ(screen.Height(), 500);
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 600);
  window->PumpEvents();
  // WindowEvent leaves the event's size fields at zero, so 400 x 600 cannot have been read from
  // this event. `screen` is a reference taken before the resize and must show the new size without
  // being fetched again.
  window->Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
  EXPECT_EQ(screen.Width(), 400);
  EXPECT_EQ(screen.Height(), 600);
  EXPECT_EQ(DrawFrame().width, 400) << "the renderer follows";
}

TEST_F(WindowEvents, EscapeAndThePhonesBackKeyPressBackForOneFrameAndHeldRepeatsDoNot) {
  auto& keys = runtime.Module<engine::KeyInput>();
  const auto key = [](SDL_Keycode sym, Uint8 repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
  };
  // No key-up is sent, so the second frame shows two things: the repeat is not a new press, and
  // the first press does not outlast its frame.
  for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    window->Handle(key(sym, 0));
    runtime.Frame(1.0 / 60);
    EXPECT_TRUE(keys.PressedThisFrame(engine::Key::Back)) << sym;
    window->Handle(key(sym, 1));
    runtime.Frame(1.0 / 60);
    EXPECT_FALSE(keys.PressedThisFrame(engine::Key::Back)) << "a held key's repeat, " << sym;
  }
  // A fresh press of another key, to show that Back answers to the key and not to just any key
  // going down.
  window->Handle(key(SDLK_SPACE, 0));
  runtime.Frame(1.0 / 60);
  EXPECT_FALSE(keys.PressedThisFrame(engine::Key::Back));
}

TEST_F(WindowEvents, TheFirstFingerDrivesThePointerInScreenPixels) {
  auto& pointer = runtime.Module<engine::PointerInput>();
  window->Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  // Lands before the same frame as the first finger, so the order of arrival decides which one
  // leads.
  window->Handle(Finger(SDL_FINGERDOWN, 78, 0.9f, 0.9f));
  runtime.Frame(1.0 / 60);
  EXPECT_TRUE(pointer.IsDown());
  EXPECT_TRUE(pointer.PressedThisFrame());
  // Fractions become pixels of the 300 x 500 window: 0.5 * 300 = 150 and 0.25 * 500 = 125. The
  // later move gives 0.2 * 300 = 60 and 0.4 * 500 = 200.
  EXPECT_EQ(pointer.Position(), glm::vec2(150, 125));
  window->Handle(Finger(SDL_FINGERMOTION, 78, 0.1f, 0.1f));
  window->Handle(Finger(SDL_FINGERMOTION, 77, 0.2f, 0.4f));
  runtime.Frame(1.0 / 60);
  EXPECT_EQ(pointer.Position(), glm::vec2(60, 200)) << "the second finger is ignored";
  window->Handle(Finger(SDL_FINGERUP, 77, 0.2f, 0.4f));
  runtime.Frame(1.0 / 60);
  EXPECT_FALSE(pointer.IsDown());
  EXPECT_TRUE(pointer.ReleasedThisFrame());
  // A finger lifted that the window never saw go down changes nothing.
  window->Handle(Finger(SDL_FINGERUP, 99, 0.5f, 0.5f));
  runtime.Frame(1.0 / 60);
  EXPECT_FALSE(pointer.ReleasedThisFrame());
}

TEST_F(WindowEvents, MinimisingOrGoingToTheBackgroundPausesOnceAndComingBackResumes) {
  runtime.Frame(1.0 / 60);  // the listener wakes
  // Four events make two calls: minimising pauses, entering the background finds the game already
  // paused, restoring resumes, and being shown finds it already running.
  window->Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  window->Handle(background);
  window->Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  window->Handle(WindowEvent(SDL_WINDOWEVENT_SHOWN));
  EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));
}

TEST_F(WindowEvents, APhoneGoingToTheBackgroundPausesAtOnceAndOnceAndComingBackResumesOnce) {
  runtime.Frame(1.0 / 60);
  // The three events are seen twice, by the watcher now and from the queue at the pump, yet may
  // add up to only one pause.
  Raise({AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERBACKGROUND),
         WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
  EXPECT_EQ(listener->pauses, (std::vector<bool>{true})) << "answered before the loop's next turn";
  window->PumpEvents();
  EXPECT_EQ(listener->pauses, (std::vector<bool>{true})) << "the queued copies pause no more";
  EXPECT_TRUE(window->InBackground());
  Raise({AppEvent(SDL_APP_WILLENTERFOREGROUND), AppEvent(SDL_APP_DIDENTERFOREGROUND),
         WindowEvent(SDL_WINDOWEVENT_RESTORED)});
  window->PumpEvents();
  EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(window->InBackground());
}

// Follows the clocks from frame to frame, and a wait of real seconds started at once.
struct ClockWatch : engine::Component {
  // Both maxima are kept over all frames, so a jump in any single frame still shows at the end.
  double longestRealFrame = 0;
  double longestGameFrame = 0;
  bool waitOver = false;
  // The wait starts with the component's first frame, which the test runs before going to the
  // background.
  void Start() override { StartRoutine(Wait()); }
  void Update() override {
    longestRealFrame = std::max(longestRealFrame, GetRuntime().Time().realDeltaTime);
    longestGameFrame = std::max(longestGameFrame, GetRuntime().Time().deltaTime);
  }
  engine::Routine Wait() {
    co_await engine::WaitRealSeconds{0.5};
    waitOver = true;
  }
};

TEST_F(WindowEvents, NoTimePassesInTheBackgroundAndTheFirstFrameBackDoesNotJump) {
  auto& clocks = runtime.CreateObject("clocks").AddComponent<ClockWatch>();
  runtime.Frame(1.0 / 60);
  const double gameTimeBefore = runtime.Time().time;
  Raise({AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_DIDENTERBACKGROUND)});
  // Longer than the wait and than the longest frame game time counts: a frame back that counted
  // the absence would end the wait and step a third of a second of play.
  std::thread phone([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    SDL_Event back{};
    // This event alone must bring the game back, and since it comes from another thread it is the
    // loop, on the game's thread, that has to act on it.
    back.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&back);
  });
  engine::WindowLoop loop;
  // Only frames that run count towards the three; the loop sits out the absence before the first
  // of them.
  loop.frames = 3;
  EXPECT_EQ(loop.Run(runtime, *window), 3) << "the frames run once the game is back";
  phone.join();
  EXPECT_EQ(listener->pauses, (std::vector<bool>{true, false}));
  // The absence lasts 1.2 seconds and the wait 0.5, so a bound of 0.4 catches a frame that counted
  // the absence. Three frames at sixty a second take about 0.05 seconds, which leaves room for a
  // slow machine.
  EXPECT_LT(clocks.longestRealFrame, 0.4);
  EXPECT_LT(clocks.longestGameFrame, 0.2);
  EXPECT_LT(runtime.Time().time - gameTimeBefore, 0.4);
  EXPECT_FALSE(clocks.waitOver);
}

TEST_F(WindowEvents, APhoneEndingTheGameQuitsAtOnceAndTheLoopDoesNotQuitAgain) {
  runtime.Frame(1.0 / 60);
  Raise({AppEvent(SDL_APP_TERMINATING)});
  EXPECT_EQ(listener->quits, 1) << "within the event's own handling";
  EXPECT_TRUE(window->CloseRequested());
  engine::WindowLoop loop;
  // The close request is already set, so the loop returns before its first frame. The event's
  // queued copy must not raise the count of quits either.
  EXPECT_EQ(loop.Run(runtime, *window), 0);
  EXPECT_EQ(listener->quits, 1);
}

TEST_F(WindowEvents, LifecycleEventsFromAnotherThreadWaitForTheGamesThread) {
  runtime.Frame(1.0 / 60);
  // SDL calls its watchers on the thread that pushes, here not the game's, so the components must
  // hear nothing yet. Joining before the checks means that the pushes are over and nothing else
  // touches the listener meanwhile.
  std::thread other([] { Raise({AppEvent(SDL_APP_WILLENTERBACKGROUND), AppEvent(SDL_APP_TERMINATING)}); });
  other.join();
  EXPECT_TRUE(listener->pauses.empty());
  EXPECT_EQ(listener->quits, 0);
  // The pump runs on the game's thread and delivers both held events in one go.
  window->PumpEvents();
  EXPECT_EQ(listener->pauses, (std::vector<bool>{true}));
  EXPECT_EQ(listener->quits, 1);
}

TEST_F(WindowEvents, LosingAndRegainingTheFocusIsToldWithoutPausing) {
  runtime.Frame(1.0 / 60);
  window->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  window->Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(listener->focus, (std::vector<bool>{false, true}));
  EXPECT_TRUE(listener->pauses.empty());
}

TEST_F(WindowEvents, ClosingTheWindowEndsTheLoopAsAQuit) {
  runtime.Frame(1.0 / 60);  // the listener starts
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // The event only waits in the queue here. The loop finds it on its first turn and ends with no
  // frame run, which is why the count is 0.
  SDL_PushEvent(&quit);
  engine::WindowLoop loop;
  EXPECT_EQ(loop.Run(runtime, *window), 0);
  EXPECT_EQ(listener->quits, 1);
  EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(WindowEvents, AScreenshotRunDrawsItsFramesInFixedStepsAndWritesTheLast) {
  TempDir dir;
  engine::WindowLoop loop{5, dir.path() / "shot.png", true};
  // Starts as the opposite of the expected result, so the check passes only if the loop sets it.
  bool written = false;
  EXPECT_EQ(loop.Run(runtime, *window, &written), 5);
  EXPECT_TRUE(written);
  // No frame ran before the loop, so time counts from zero: five steps of a sixtieth make 0.0833
  // seconds. A tolerance this small rules out steps measured from a real clock.
  EXPECT_NEAR(runtime.Time().time, 5.0 / 60.0, 1e-9);
  EXPECT_GT(std::filesystem::file_size(dir.path() / "shot.png"), 100u);
  // Running out of frames also ends the game with a quit, told once.
  EXPECT_EQ(listener->quits, 1);
}

// Ends the game from its own frame, as the game does when the player leaves it.
struct QuitAtFrame : engine::Component {
  int64_t frame = 3;
  void Update() override {
    // Compares with >= so that the request is repeated in any later frame, should one still run.
    if (GetRuntime().Time().frameCount >= frame) GetRuntime().Quit();
  }
};

TEST_F(WindowEvents, AScreenshotRunThatTheGameEndsEarlyDrawsTheFrameItEndedIn) {
  TempDir dir;
  runtime.CreateObject("quitter").AddComponent<QuitAtFrame>();
  engine::WindowLoop loop{600, dir.path() / "shot.png", true};
  bool written = false;
  // 600 frames are asked for, and the bound of 10 leaves slack around the third, where the game
  // quits.
  EXPECT_LT(loop.Run(runtime, *window, &written), 10);
  ASSERT_TRUE(written) << "the frames before the last run undrawn; the one the game ended in is drawn";
  const engine::Bitmap shot = ReadPng(dir.path() / "shot.png");
  EXPECT_EQ(shot.width, 300);
  EXPECT_EQ(shot.height, 500);
}

TEST_F(WindowEvents, AScreenshotThatCannotBeWrittenIsReported) {
  engine::WindowLoop loop{2, "/nonexistent-folder/shot.png", true};
  // Starts true, so a loop that left the flag untouched on failure would be caught.
  bool written = true;
  loop.Run(runtime, *window, &written);
  EXPECT_FALSE(written);
}

}  // namespace
}  // namespace brimlo::testing
