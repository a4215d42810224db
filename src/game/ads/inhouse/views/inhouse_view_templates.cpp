/*
 * Builds the object trees of the in-house views in code and wires their controls to the view
 * components. The two full-screen templates are prefabs whose builder fills the root object it is
 * given, while the icon is built straight into its place in a menu. Each builder adds the view
 * component, hands it references to the parts it drives, and connects the buttons to its OnClick
 * methods. The video view starts with its buttons hidden and relies on its countdown to reveal
 * them.
 */
#include "game/ads/inhouse/views/inhouse_view_templates.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/runtime.h"
#include "engine/ui/raw_image.h"
#include "game/ads/inhouse/views/qivo_ads_icon.h"
#include "game/ads/inhouse/views/qivo_interstitial_ads.h"
#include "game/ads/inhouse/views/qivo_video_ads.h"
#include "game/content/panel_frame.h"
#include "game/content/ui_builder.h"

namespace brimlo {
namespace {

constexpr engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};

// For example, "QivoVideoAds" with Portrait gives "QivoVideoAdsPortrait".
std::string TemplateName(const char* view, AdOrientation orientation) {
  return std::string(view) + (orientation == AdOrientation::Portrait ? "Portrait" : "Landscape");
}

// The view's root covers its canvas in black, which also keeps taps from the game behind it; the
// picture lies over it, whole.
engine::RawImage& MakeBackdropAndPicture(engine::Runtime& runtime, engine::SceneObject& root,
                                         const char* picture) {
  auto& rect = root.AddComponent<engine::UiRect>();
  // Anchors on opposite corners with a zero size delta make the root exactly as large as its
  // canvas, whatever the screen.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  auto& backdrop = root.AddComponent<engine::Image>();
  backdrop.sprite = "white";
  backdrop.color = kBackdrop;
  auto& image = ui::MakeRect(runtime, picture, root, ui::Fill()).Object().AddComponent<engine::RawImage>();
  image.fit = engine::RawImage::Fit::Contain;
  return image;
}

// Anchor {1, 0} is the top right corner, as y runs downwards here: the install button's anchor y
// of 1 is the bottom. The offset {-100, 100} therefore moves the button left and down, into the
// screen.
engine::Button& MakeClose(engine::Runtime& runtime, engine::SceneObject& root) {
  return ui::MakeButton(runtime, "btnCloseQivo", root, ui::At({1, 0}, {150, 150}, {-100, 100}), "close",
                        PanelFrame::kInk);
}

void BuildVideoView(engine::Runtime& runtime, engine::SceneObject& root) {
  engine::RawImage& picture = MakeBackdropAndPicture(runtime, root, "videoPlayer");
  // The video takes no taps itself, so only the install button follows the ad.
  picture.raycastTarget = false;
  auto& view = root.AddComponent<QivoVideoAds>();
  view.videoPlayer = engine::RefTo(&picture);
  view.videoSound = engine::RefTo(&root.AddComponent<engine::AudioSource>());

  // The countdown circle has the same place and size as the close button, which replaces it when
  // the wait ends.
  engine::Image& circle = ui::MakeImage(runtime, "countDownCircle", root,
                                        ui::At({1, 0}, {150, 150}, {-100, 100}), "badge", kShade);
  circle.type = engine::Image::Type::Filled;
  circle.fillMethod = engine::FillMethod::Radial360;
  view.countDownCircle = engine::RefTo(&circle);
  view.countDownText = engine::RefTo(
      &ui::MakeLabel(runtime, "countDownText", circle.Object(), ui::Fill(), "", 80, PanelFrame::kInk));

  engine::Button& close = MakeClose(runtime, root);
  // The lambda refers to the component itself, not to a local, so it stays valid after this
  // function returns, as long as the view lives.
  close.onClick.Add([&view] { view.OnClickClose(); });
  // Hidden until DelayEnableBtn turns it on; the view also ignores the back key while this object
  // is inactive.
  close.Object().SetActive(false);
  view.closeBtn = close.Object().GetRef();
  engine::Button& install =
      ui::MakeButton(runtime, "btnInstallQivo", root, ui::At({0.5f, 1}, {640, 180}, {0, -160}),
                     "button_green", PanelFrame::kGo, "INSTALL", 80);
  install.onClick.Add([&view] { view.OnClickAds(); });
  install.Object().SetActive(false);
  view.installBtn = install.Object().GetRef();
}

void BuildInterstitialView(engine::Runtime& runtime, engine::SceneObject& root) {
  engine::RawImage& picture = MakeBackdropAndPicture(runtime, root, "imgQivoAds");
  auto& view = root.AddComponent<QivoInterstitialAds>();
  view.adsImage = engine::RefTo(&picture);
  // The button sits on the picture's own object, so hiding that object after a failed decode also
  // removes the follow control.
  picture.Object().AddComponent<engine::Button>().onClick.Add([&view] { view.OnClickAds(); });
  // Left active, unlike the video's, since no countdown guards this view.
  MakeClose(runtime, root).onClick.Add([&view] { view.OnClickClose(); });
}

}  // namespace

// Both orientations share one layout: the canvas is the screen the game runs on, so the controls
// keep to its corners and the picture letterboxes inside it.
engine::Prefab QivoVideoAdsTemplate(AdOrientation orientation) {
  // Only the name depends on the orientation.
  return {TemplateName("QivoVideoAds", orientation),
          [](engine::SceneObject& root) { BuildVideoView(root.GetRuntime(), root); }};
}

engine::Prefab QivoInterstitialAdsTemplate(AdOrientation orientation) {
  return {TemplateName("QivoInterstitialAds", orientation),
          [](engine::SceneObject& root) { BuildInterstitialView(root.GetRuntime(), root); }};
}

QivoAdsIcon& BuildQivoAdsIcon(engine::Runtime& runtime, engine::SceneObject& place) {
  engine::Button& button =
      ui::MakeButton(runtime, "btnQivoIcon", place, ui::Fill(), "panel", PanelFrame::kInk);
  // Inside the border, which frames it.
  const ui::Place inside{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, -24}};
  engine::RawImage& image =
      ui::MakeRect(runtime, "adsImage", button.Object(), inside).Object().AddComponent<engine::RawImage>();
  // Presses pass through the image to the button beneath it.
  image.raycastTarget = false;
  auto& icon = button.Object().AddComponent<QivoAdsIcon>();
  icon.adsImage = engine::RefTo(&image);
  // The button's own background image serves as the border, so the icon fades both together.
  icon.adsImageBorder = engine::RefTo(button.Object().GetComponent<engine::Image>());
  icon.btnIcon = engine::RefTo(&button);
  button.onClick.Add([&icon] { icon.OnClickAds(); });
  return icon;
}

}  // namespace brimlo
