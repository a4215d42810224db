#include "game/tools/tools.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/skeleton_animation.h"
#include "engine/ui/ui_rect.h"

namespace Torvik::Tools {
namespace {

// The float nearest to 1/60: the count runs one step per frame of a 60-per-second game.
constexpr float kFrameOf60 = 1.0f / 60.0f;

void Show(const engine::Ref<engine::TextLabel>& txt, const std::string& format, int number) {
  if (engine::TextLabel* label = txt.Get())
    label->SetText(fmt::format(fmt::runtime(format), Tools::FormatNum(number)));
}

}  // namespace

int Tools::ToInt(const std::string& str) {
  std::size_t used = 0;
  const int value = std::stoi(str, &used, 10);
  for (std::size_t i = used; i < str.size(); ++i)
    if (!std::isspace(static_cast<unsigned char>(str[i])))
      throw std::invalid_argument("not a number: " + str);
  return value;
}

int Tools::ToInt(float fl) {
  if (std::isnan(fl)) return 0;
  // 2^31 is exact as a float; INT_MAX is not.
  if (fl >= 2147483648.0f) return INT_MAX;
  if (fl <= static_cast<float>(INT_MIN)) return INT_MIN;
  return static_cast<int>(fl);
}

std::string Tools::FormatNum(int num) {
  // Widened, so that the magnitude of INT_MIN fits.
  const int64_t wide = num;
  const std::string digits = std::to_string(wide < 0 ? -wide : wide);
  std::string grouped = wide < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

engine::Routine Tools::IDelay(float delay, std::function<void()> t) {
  co_await engine::WaitRealSeconds(delay);
  if (t) t();
}

engine::Routine Tools::IGrowUpNumber(bool up, engine::Ref<engine::TextLabel> txt, int start, int end,
                                     float time, std::string format, float delay,
                                     std::function<void()> callback, float delayAfter) {
  const int steps = ToInt(std::floor(time / kFrameOf60));
  // The count runs while it is short of the end, which is once per step; shorter than a frame is one
  // infinite step, so the count jumps to the end after showing the start.
  const bool counts = up ? start < end : start > end;
  const int64_t frames = counts ? std::max(steps, 1) : 0;
  const double distance = static_cast<double>(end) - start;
  Show(txt, format, start);
  co_await engine::WaitRealSeconds(delay);
  // Each value is worked out from the frame's index, never summed up step by step, which in a
  // float stalls when a step falls below half a unit of the number (from 2^24 on).
  for (int64_t frame = 0; frame < frames; ++frame) {
    Show(txt, format, static_cast<int>(std::trunc(start + distance * static_cast<double>(frame) / frames)));
    co_await engine::NextFrame{};
  }
  Show(txt, format, end);
  co_await engine::WaitRealSeconds(delayAfter);
  if (callback) callback();
}

void Tools::SetAnimation(engine::SkeletonAnimation& ske, const std::string& name, bool loop, bool resetSke,
                         bool clearTracks) {
  if (resetSke) ske.SetToSetupPose();
  if (clearTracks) ske.ClearTracks();
  ske.SetAnimation(0, name, loop);
}

void Tools::PlayPS(engine::ParticleEffect& ps, bool clear) {
  if (!ps.Object().ActiveSelf()) {
    ps.Object().SetActive(true);
    return;
  }
  if (clear) ps.Clear();
  ps.Play();
}

void Tools::SnapTo(engine::ScrollRect& scrollRect, glm::vec2 target) {
  engine::UiRect* view = scrollRect.Viewport();
  engine::UiRect* content = scrollRect.content.Get();
  assert(view && content && "a scroll view has a rect and content");
  if (engine::Canvas* canvas = view->GetCanvas()) canvas->UpdateLayout();
  const float contentY = view->InverseTransformPoint(content->Position()).y;
  const float targetY = view->InverseTransformPoint(target).y;
  content->SetAnchoredPosition({content->AnchoredPosition().x, contentY - targetY});
}

}  // namespace Torvik::Tools
