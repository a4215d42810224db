/*
 * Builds the test ads as one object tree: a canvas holding the banner strip and two full-screen
 * cards, with the AdScreens component on the canvas's own object. The strip, the cards and their
 * close buttons are made hidden. Children made later lie over earlier ones, so the order of the
 * calls is also the order of the layers. The references from view and component to the widgets are
 * filled in once those widgets exist.
 */
#include "game/ads/screens/build_ad_screens.h"

#include <string>

#include "engine/scene/runtime.h"
#include "game/ads/screens/ad_screens.h"
#include "game/content/panel_frame.h"
#include "game/content/ui_builder.h"

namespace brimlo {
namespace {

// Above the game's own canvases, whose highest is the new-pack panel's 20.
constexpr int kAdSortingOrder = 100;
// Opaque, so that nothing of the game shows through the card.
constexpr engine::Color kCard{0.08f, 0.09f, 0.12f, 1.0f};
constexpr engine::Color kTrack{1.0f, 1.0f, 1.0f, 0.15f};
constexpr engine::Color kStrip{0.93f, 0.93f, 0.95f, 1.0f};
constexpr engine::Color kStripInk{0.2f, 0.22f, 0.3f, 1.0f};
constexpr float kBarWidth = 800;

// A hidden card over the whole canvas that takes every tap, labelled as a test ad of that kind.
FullScreenAdView& MakeFullScreenAd(engine::Runtime& runtime, engine::SceneObject& parent, std::string name,
                                   std::string kind) {
  engine::SceneObject& root =
      ui::MakeImage(runtime, std::move(name), parent, ui::Fill(), "white", kCard).Object();
  root.SetActive(false);
  ui::MakeLabel(runtime, "TestAd", root, ui::At({0.5f, 0.2f}, {900, 140}), "TEST AD", 120, PanelFrame::kGold);
  ui::MakeLabel(runtime, "Kind", root, ui::At({0.5f, 0.28f}, {900, 90}), std::move(kind),
                PanelFrame::kTextSize, PanelFrame::kInk);

  auto& view = root.AddComponent<FullScreenAdView>();
  view.pulse = engine::RefTo(
      ui::MakeImage(runtime, "Pulse", root, ui::At({0.5f, 0.48f}, {300, 300}), "play", PanelFrame::kGo)
          .Layout());
  // Track and bar share one place and size; the bar is made second, so it covers the track as it
  // fills.
  ui::MakeImage(runtime, "ProgressTrack", root, ui::At({0.5f, 0.66f}, {kBarWidth, 40}), "white", kTrack);
  engine::Image& bar = ui::MakeImage(runtime, "Progress", root, ui::At({0.5f, 0.66f}, {kBarWidth, 40}),
                                     "white", PanelFrame::kGold);
  // Makes the image draw by its fillAmount, which Step sets: at 0.5, half of the 800 units show.
  bar.type = engine::Image::Type::Filled;
  view.imgProgress = engine::RefTo(&bar);
  view.txtCountdown =
      engine::RefTo(&ui::MakeLabel(runtime, "Countdown", root, ui::At({0.5f, 0.74f}, {400, 120}), "",
                                   PanelFrame::kTitleSize, PanelFrame::kInk));
  // Hung from the top right corner and moved 100 units inward both ways; y grows downward here, as
  // the strip's anchors at 1 show.
  engine::Button& close = ui::MakeButton(runtime, "btnCloseAd", root, ui::At({1, 0}, {150, 150}, {-100, 100}),
                                         "close", PanelFrame::kInk);
  close.Object().SetActive(false);
  view.btnCloseAd = engine::RefTo(&close);
  return view;
}

// The hidden strip along the bottom, full width; its height follows the screen's density.
engine::UiRect& MakeBanner(engine::Runtime& runtime, engine::SceneObject& parent) {
  // Anchored to both bottom corners, so its width follows the canvas; its height is zero until
  // AdScreens fits it.
  engine::Image& strip = ui::MakeImage(runtime, "AdBanner", parent,
                                       {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}}, "white", kStrip);
  strip.Object().SetActive(false);
  ui::MakeLabel(runtime, "Label", strip.Object(), ui::Fill(), "Test banner", 40, kStripInk);
  return *strip.Layout();
}

}  // namespace

AdScreens& BuildAdScreens(engine::Runtime& runtime) {
  if (auto* built = runtime.FindObjectOfType<AdScreens>(true)) return *built;
  engine::Canvas& canvas = ui::MakeCanvas(runtime, "AdCanvas", kAdSortingOrder);
  engine::SceneObject& object = canvas.Object();
  runtime.DontDestroyOnLoad(object);
  // The banner first, so that the full-screen ads cover it.
  engine::UiRect& banner = MakeBanner(runtime, object);
  FullScreenAdView& rewarded = MakeFullScreenAd(runtime, object, "RewardedAdScreen", "Rewarded video");
  FullScreenAdView& interstitial = MakeFullScreenAd(runtime, object, "InterstitialAdScreen", "Interstitial");

  // The references are set after the component is made, so code that needs them belongs in Start,
  // not in Awake.
  auto& screens = object.AddComponent<AdScreens>();
  screens.canvas = engine::RefTo(&canvas);
  screens.rewardedScreen = engine::RefTo(&rewarded);
  screens.interstitialScreen = engine::RefTo(&interstitial);
  screens.banner = engine::RefTo(&banner);
  return screens;
}

}  // namespace brimlo
