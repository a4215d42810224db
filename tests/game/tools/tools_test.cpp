/*
 * Checks the number, text and time conversions with tables of inputs and results, and the timed
 * routines by stepping a headless runtime frame by frame. A routine is started on a component and
 * ends early if that component's object is deactivated or destroyed. CountFixture stores the label
 * text after each frame, so an index into that record is a frame number, with 0 for the moment
 * right after the start. The expected texts and callback frames all rest on frames of 1/60 s.
 */
#include "game/tools/tools.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/application.h"
#include "engine/ui/text_label.h"
#include "game/tools/run_frames.h"
#include "game/tools/utils.h"

namespace Torvik::Tools {
namespace {

using testing::RunFrames;

// Two cases guard the sign: -999 must not get a comma right after the minus, and the magnitude of
// INT_MIN does not fit an int, so simply negating it would overflow.
TEST(Tools, FormatNumGroupsThousands) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {1234567, "1,234,567"},
      {-1500, "-1,500"},
      {-999, "-999"},
      {INT_MAX, "2,147,483,647"},
      {INT_MIN, "-2,147,483,648"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(Tools::FormatNum(number), text) << number;
}

TEST(Tools, ToIntParsesWholeNumbersOnly) {
  EXPECT_EQ(Tools::ToInt(std::string("42")), 42);
  // Spaces around the number and a leading sign are accepted, but anything else next to the digits
  // is refused, including the commas that FormatNum writes.
  EXPECT_EQ(Tools::ToInt(std::string(" -17 ")), -17);
  EXPECT_EQ(Tools::ToInt(std::string("+5")), 5);
  for (const char* bad : {"", "abc", "12abc", "1.5", "1,000"})
    EXPECT_THROW(Tools::ToInt(std::string(bad)), std::invalid_argument) << bad;
  // The text is a well-formed number that exceeds an int, so it raises a different exception from
  // malformed text.
  EXPECT_THROW(Tools::ToInt(std::string("99999999999")), std::out_of_range);
}

TEST(Tools, ToIntOfAFloatTruncatesTowardZero) {
  EXPECT_EQ(Tools::ToInt(2.9f), 2);
  EXPECT_EQ(Tools::ToInt(-2.9f), -2);
  // Converting an out-of-range float or a NaN with a plain cast is undefined in C++, so the
  // results are fixed here: the nearest int limit, or 0 for NaN.
  EXPECT_EQ(Tools::ToInt(1e20f), INT_MAX);
  EXPECT_EQ(Tools::ToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Tools::ToInt(std::nanf("")), 0);
}

TEST(Tools, SubArrayCopiesTheRange) {
  const std::vector<int> data{1, 2, 3, 4, 5};
  EXPECT_EQ(Tools::SubArray(data, 1, 3), (std::vector<int>{2, 3, 4}));
  // A start equal to the size is valid as long as the length is 0.
  EXPECT_TRUE(Tools::SubArray(data, 5, 0).empty());
}

TEST(Tools, TimestampsCountFrom2000OnTheirOwnClock) {
  using engine::DateTime;
  const struct {
    DateTime time;
    double seconds;
  } cases[] = {
      {DateTime::FromCivil(2000, 1, 1), 0},
      {DateTime::FromCivil(2000, 1, 2), 86400},
      {DateTime::FromCivil(2000, 1, 2, 0, 0, 0, DateTime::Kind::Local), 86400},
      {DateTime::FromCivil(1999, 12, 31, 23, 0, 0), -3600},
      {DateTime::FromCivil(2026, 3, 1, 12, 30, 15), 825683415},
  };
  // The local case gives the same 86400 as the UTC one, because the clock reading is counted as it
  // stands, without a zone shift. The way back yields UTC, so the expected value is rebuilt from
  // the civil fields rather than compared with the input itself.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time.ToIso8601());
    EXPECT_DOUBLE_EQ(Tools::ConvertToUnixTime(c.time), c.seconds);
    EXPECT_DOUBLE_EQ(Utils::ConvertToUnixTime(c.time), c.seconds);
    const DateTime back = Tools::ConvertFromUnixTime(c.seconds);
    EXPECT_EQ(back, DateTime::FromCivil(c.time.Year(), c.time.Month(), c.time.Day(), c.time.Hour(),
                                        c.time.Minute(), c.time.Second()));
    EXPECT_EQ(back.GetKind(), DateTime::Kind::Utc);
    EXPECT_EQ(Utils::ConvertFromUnixTime(c.seconds), back);
  }
}

// A runtime with an owner for routines and a label to count on, recording the label after each frame.
struct CountFixture {
  engine::Application runtime;
  engine::SceneObject& owner = runtime.CreateObject("panel");
  engine::TextLabel& label = owner.AddComponent<engine::TextLabel>();
  std::vector<std::string> shown;  // [0] right after the start, then one entry per frame
  // Stays -1 until the callback runs.
  int calledOnFrame = -1;

  void Start(bool up, int start, int end, float time, const std::string& format, float delay = 0,
             float delayAfter = 0) {
    // The label is both the routine's host and its target. The callback runs before the current
    // frame's text is stored, so the size of the record equals the number of that frame.
    label.StartRoutine(Tools::IGrowUpNumber(
        up, engine::RefTo(&label), start, end, time, format, delay,
        [this] { calledOnFrame = static_cast<int>(shown.size()); }, delayAfter));
    shown.push_back(label.Text());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      RunFrames(runtime, 1);
      shown.push_back(label.Text());
    }
  }
};

// Parsing stops at the first comma, so this suits numbers below 1,000 only.
int Shown(const std::string& text) {
  return std::stoi(text);
}

TEST(Tools, IGrowUpNumberCountsUpOncePerFrame) {
  CountFixture f;
  f.Start(true, 0, 100, 1.0f, "{0}");
  f.Frames(62);
  EXPECT_EQ(f.shown[0], "0");
  EXPECT_EQ(f.shown[1], "0") << "the count starts after the wait, at the start";
  // One second holds 59 steps of 100/59: the float nearest 1/60 is a little above it.
  EXPECT_EQ(f.shown[2], "1");
  // Frame 1 shows the start, so frame 59 has taken 58 steps: 58 × 100/59 is 98.3, shown without
  // its fraction. The 59th step, on frame 60, lands on 100.
  EXPECT_EQ(f.shown[59], "98");
  for (int frame = 2; frame <= 59; ++frame) EXPECT_GT(Shown(f.shown[frame]), Shown(f.shown[frame - 1]));
  EXPECT_EQ(f.shown[60], "100");
  EXPECT_EQ(f.shown[62], "100");
  EXPECT_EQ(f.calledOnFrame, 61) << "after the wait that follows the end";
}

// The number of a label in the grouped format, "16,777,216".
int64_t Grouped(std::string text) {
  // Without this, parsing would stop at the first comma and read "16,777,216" as 16.
  std::erase(text, ',');
  return std::stoll(text);
}

TEST(Tools, IGrowUpNumberReachesItsEndFromBeyondFloatPrecision) {
  // From 2^24 on, a float cannot take a step of half a unit, which 30 over 59 frames are.
  constexpr int kFrom = 1 << 24;
  const std::tuple<bool, int, int> counts[] = {
      {true, kFrom, kFrom + 30}, {false, kFrom + 30, kFrom}, {true, INT_MAX - 30, INT_MAX}};
  for (const auto& [up, start, end] : counts) {
    SCOPED_TRACE(::testing::Message() << start << " to " << end);
    CountFixture f;
    f.Start(up, start, end, 1.0f, "{0}");
    f.Frames(62);
    // The sign turns a count down into a rising one, so the same comparisons serve both
    // directions.
    const int64_t direction = up ? 1 : -1;
    // Thirty units over 59 steps leave frames on which the shown number stays the same, so
    // equality is allowed here; going back or passing the end is not.
    for (int frame = 2; frame <= 59; ++frame) {
      EXPECT_GE(direction * (Grouped(f.shown[frame]) - Grouped(f.shown[frame - 1])), 0) << frame;
      EXPECT_LE(direction * (Grouped(f.shown[frame]) - end), 0) << frame;
    }
    EXPECT_NE(Grouped(f.shown[59]), start) << "the count moves";
    EXPECT_EQ(Grouped(f.shown[60]), end);
    EXPECT_EQ(f.calledOnFrame, 61);
  }
}

struct GrowCase {
  const char* name;
  bool up;
  int start, end;
  float time;
  const char* format;
  float delay, delayAfter;
  // The first text is the one right after the start and each further one belongs to a frame, so
  // the length also sets how many frames are run.
  std::vector<std::string> shown;
  int calledOnFrame;
};

// In the count down, 3000 over two frames makes steps of 1500: frame 1 shows 3,000, frame 2 shows
// 1,500, frame 3 shows 0, and the callback follows on frame 4. With a delay of two frames on each
// side, the count begins on frame 2, jumps to its end on frame 3 and calls back on frame 5.
TEST(Tools, IGrowUpNumberEdges) {
  const GrowCase cases[] = {
      {"shorter than a frame jumps to the end", true, 5, 10, 0.01f, "{0}", 0, 0, {"5", "5", "10", "10"}, 3},
      {"up against the direction shows the end at once",
       false,
       0,
       100,
       1,
       "{0}",
       0,
       0,
       {"0", "100", "100"},
       2},
      {"counting down",
       false,
       3000,
       0,
       2 / 60.0f,
       "x{0}",
       0,
       0,
       {"x3,000", "x3,000", "x1,500", "x0", "x0"},
       4},
      {"the format holds the grouped number",
       true,
       999,
       1000,
       0,
       "{0}/1000",
       0,
       0,
       {"999/1000", "999/1000", "1,000/1000", "1,000/1000"},
       3},
      {"waits in real seconds on both sides",
       true,
       1,
       2,
       0.01f,
       "{0}",
       2 / 60.0f,
       2 / 60.0f,
       {"1", "1", "1", "2", "2", "2"},
       5},
  };
  for (const GrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    CountFixture f;
    // Game time stands still in all these cases, so a wait or step measured in scaled time would
    // not advance.
    f.runtime.Time().timeScale = 0;
    f.Start(c.up, c.start, c.end, c.time, c.format, c.delay, c.delayAfter);
    f.Frames(static_cast<int>(c.shown.size()) - 1);
    EXPECT_EQ(f.shown, c.shown);
    EXPECT_EQ(f.calledOnFrame, c.calledOnFrame);
  }
}

TEST(Tools, IGrowUpNumberLeavesADestroyedLabelAloneAndStillEnds) {
  CountFixture f;
  engine::SceneObject& host = f.runtime.CreateObject("label");
  engine::TextLabel& doomed = host.AddComponent<engine::TextLabel>();
  bool called = false;
  // The routine runs on f.label and only writes to the doomed one, so destroying the latter's
  // object removes the target but not the routine. The 70 frames in total exceed the 61 that a
  // full count needs.
  f.label.StartRoutine(
      Tools::IGrowUpNumber(true, engine::RefTo(&doomed), 0, 100, 1, "{0}", 0, [&] { called = true; }));
  RunFrames(f.runtime, 10);
  f.runtime.Destroy(host);
  RunFrames(f.runtime, 60);
  EXPECT_TRUE(called);
}

struct DelayCase {
  const char* name;
  double timeScale;
  // Applied just before frame 20, while the wait that ends on frame 30 is still running.
  enum { Keep, Deactivate, Destroy } owner;
  int calledOnFrame;  // -1: never
};

TEST(Tools, IDelayWaitsRealTimeAndEndsWithItsOwner) {
  const DelayCase cases[] = {
      {"time scale 1", 1, DelayCase::Keep, 30},
      {"time scale 0", 0, DelayCase::Keep, 30},
      {"owner deactivated", 1, DelayCase::Deactivate, -1},
      {"owner destroyed", 1, DelayCase::Destroy, -1},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Application runtime;
    engine::SceneObject& owner = runtime.CreateObject("owner");
    auto& component = owner.AddComponent<engine::TextLabel>();
    runtime.Time().timeScale = c.timeScale;
    int frame = 0;
    int calledOnFrame = -1;
    int calls = 0;
    // Both counters are captured by reference, so the callback sees the number of the frame under
    // way; a call made during the start itself would record 0.
    component.StartRoutine(Tools::IDelay(0.5f, [&] {
      calledOnFrame = frame;
      ++calls;
    }));
    // Half a second is 30 frames. Running twice as many would also reveal a late or repeated call.
    for (frame = 1; frame <= 60; ++frame) {
      if (frame == 20 && c.owner == DelayCase::Deactivate) owner.SetActive(false);
      if (frame == 20 && c.owner == DelayCase::Destroy) runtime.Destroy(owner);
      runtime.Frame(testing::kFrame);
    }
    EXPECT_EQ(calledOnFrame, c.calledOnFrame);
    EXPECT_EQ(calls, c.calledOnFrame < 0 ? 0 : 1);
  }
}

}  // namespace
}  // namespace Torvik::Tools
