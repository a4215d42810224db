#pragma once
#include <cassert>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"
#include "engine/time/date_time.h"
#include "engine/ui/text_label.h"

namespace engine {
class ParticleEffect;
class ScrollRect;
class SkeletonAnimation;
}  // namespace engine

namespace Torvik::Tools {

// Conversions, the gold display format and the timed routines that controllers and panels share.
// Stored timestamps count seconds from 2000-01-01 00:00:00, not from 1970.
class Tools {
 public:
  Tools() = delete;

  // A decimal integer, with optional sign and surrounding blanks. Throws std::invalid_argument for
  // text that is not a number and std::out_of_range beyond 32 bits.
  static int ToInt(const std::string& str);
  // Truncates toward zero; beyond the 32-bit range it saturates, and NaN gives 0.
  static int ToInt(float fl);
  static float ToFloat(int i) { return static_cast<float>(i); }
  // Thousands grouped with ",": 1234567 gives "1,234,567", -1500 gives "-1,500".
  static std::string FormatNum(int num);

  // The `length` elements from `index` on; the bounds are the caller's to respect.
  template <class T>
  static std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    assert(index >= 0 && length >= 0 && static_cast<std::size_t>(index) + length <= data.size());
    return std::vector<T>(data.begin() + index, data.begin() + index + length);
  }

  // Waits `delay` seconds of real time, whatever the time scale, then calls `t`. Start it on a
  // component of the caller, so that it ends with that component's object.
  static engine::Routine IDelay(float delay, std::function<void()> t);

  // Counts the number in `txt` from `start` to `end`, one step per frame, as many steps as `time`
  // holds frames at 60 per second; `format` puts the grouped number where "{0}" stands, as in
  // "x{0}". Waits `delay` real seconds before counting and `delayAfter` after showing `end`, then
  // calls `callback`. With `up` against the direction of the count, `end` shows at once. A label
  // destroyed meanwhile is left alone and the count still ends with the callback.
  static engine::Routine IGrowUpNumber(bool up, engine::Ref<engine::TextLabel> txt, int start, int end,
                                       float time, std::string format, float delay = 0,
                                       std::function<void()> callback = {}, float delayAfter = 0);

  // Seconds from 2000-01-01 00:00:00 on the moment's own clock: local time gives local seconds.
  static double ConvertToUnixTime(const engine::DateTime& time) { return time.SecondsSince2000(); }
  // 2000-01-01 00:00:00 UTC plus `timeStamp` seconds.
  static engine::DateTime ConvertFromUnixTime(double timeStamp) {
    return engine::DateTime(timeStamp, engine::DateTime::Kind::Utc);
  }

  // Plays `name` on track 0 of the skeleton; first, if asked, back to the set-up pose and every
  // track cleared. An unknown name is logged and leaves the tracks as the resets left them.
  static void SetAnimation(engine::SkeletonAnimation& ske, const std::string& name, bool loop, bool resetSke,
                           bool clearTracks);
  // An inactive effect is only activated, as it starts by itself then; an active one is cleared
  // first if asked and played again.
  static void PlayPS(engine::ParticleEffect& ps, bool clear);
  // Scrolls the view vertically so that its content's anchored y is the content's position minus
  // `target` (a point of the canvas's world, the screen), both in the view's own units; the layout
  // is brought up to date first. The view needs a rect and content.
  static void SnapTo(engine::ScrollRect& scrollRect, glm::vec2 target);
};

}  // namespace Torvik::Tools
