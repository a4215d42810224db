/*
 * Checks the helpers that act on UI references, first with references to live objects and then
 * with empty or destroyed ones. A log capture stands beside each run: working references must
 * leave no warning, and unusable ones must be passed over with a warning per call site in debug
 * builds. The warnings are compared in the order of the calls, so calls and expected texts have to
 * change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "game/ui/ui_refs.h"

namespace brimlo {
namespace {

// The mark that tells these warnings from other log lines; it has to match the text the helpers
// log.
constexpr const char* kUnwired = "UNWIRED UI REFERENCE";

TEST(UiRefs, WiredReferencesShowHideSetTextAndPressability) {
  engine::Application runtime;
  engine::SceneObject& panel = runtime.CreateObject("panel");
  engine::SceneObject& badge = runtime.CreateObject("badge");
  auto& label = panel.AddComponent<engine::TextLabel>();
  auto& button = panel.AddComponent<engine::Button>();
  engine::log::Capture capture;

  Show(panel.GetRef(), false);
  EXPECT_FALSE(panel.ActiveSelf());
  Show(panel.GetRef(), true);
  EXPECT_TRUE(panel.ActiveSelf());
  ShowAll({panel.GetRef(), badge.GetRef()}, false);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FALSE(badge.ActiveSelf());
  SetText(engine::RefTo(&label), "Level 3");
  EXPECT_EQ(label.Text(), "Level 3");
  SetPressable(engine::RefTo(&button), false);
  EXPECT_FALSE(button.interactable);
  EXPECT_FALSE(capture.Contains(kUnwired));
}

TEST(UiRefs, AnUnwiredReferenceDoesNothingAndWarnsOncePerCallSiteInADebugBuild) {
  engine::Application runtime;
  engine::SceneObject& badge = runtime.CreateObject("badge");
  engine::SceneObject& gone = runtime.CreateObject("gone");
  // Taken while the object still exists, so that it turns into a reference to something destroyed
  // rather than one that was empty from the start.
  const engine::Ref<engine::SceneObject> destroyed = gone.GetRef();
  runtime.Destroy(gone);
  runtime.Frame(1.0 / 60);
  ASSERT_FALSE(destroyed);
  engine::log::Capture capture;

  // Seven calls run twice, 14 in all, yet only the first pass may warn. The two Show calls fail
  // for different reasons but count as separate call sites, so each has its own warning.
  for (int pass = 0; pass < 2; ++pass) {
    Show({}, true);
    Show(destroyed, true);
    ShowAll({{}, badge.GetRef()}, false);
    SetText({}, "Level 3");
    SetPressable({}, false);
    Open({});
    Close({});
  }
  EXPECT_FALSE(badge.ActiveSelf()) << "the wired entry of the list is still hidden";

  std::vector<std::string> warnings = capture.Lines();
  // Keeps just the marked lines, so other logging can't upset the count.
  std::erase_if(warnings, [](const std::string& line) { return line.find(kUnwired) == std::string::npos; });
#ifdef NDEBUG
  EXPECT_TRUE(warnings.empty()) << "play builds pass over unwired references quietly";
#else
  ASSERT_EQ(warnings.size(), 7u) << "one for each call site, not for each pass";
  // In the order of the calls above. ShowAll with false reports itself as Hide, which is the third
  // text.
  const char* steps[] = {"Show found no object",         "Show found no object",
                         "Hide found no object",         "SetText found no text label",
                         "SetPressable found no button", "Open found no panel",
                         "Close found no panel"};
  for (std::size_t i = 0; i < warnings.size(); ++i) {
    EXPECT_NE(warnings[i].find(steps[i]), std::string::npos) << warnings[i];
    EXPECT_NE(warnings[i].find("ui_refs_test.cpp:"), std::string::npos)
        << "names the call site: " << warnings[i];
    // A search from the end that may match only at position 0 is a test for a prefix.
    EXPECT_EQ(warnings[i].rfind("[warning]", 0), 0u) << warnings[i];
  }
  // Index 2 is the ShowAll warning, and the empty reference is the first entry of its list.
  EXPECT_NE(warnings[2].find("(entry 0 of the list)"), std::string::npos) << "names the list's entry";
#endif
}

}  // namespace
}  // namespace brimlo
