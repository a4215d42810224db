#pragma once
#include "engine/scene/prefab.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace brimlo {

class QivoAdsIcon;

// Which screen a campaign's picture was made for: kinds "4" and "6" portrait, "5" and "7" landscape.
enum class AdOrientation { Portrait, Landscape };

// The templates of the full-screen in-house views. Each covers the screen and takes every tap
// from what lies behind; its picture keeps its proportions, letterboxed where the screen's do not
// match (a landscape ad on a portrait phone), and its controls stand where the screen has room for
// them: close ("btnCloseQivo") at the top right, follow ("btnInstallQivo") at the bottom.
engine::Prefab QivoVideoAdsTemplate(AdOrientation orientation);
// Its picture ("imgQivoAds") is the follow control; it can be closed at once.
engine::Prefab QivoInterstitialAdsTemplate(AdOrientation orientation);

// The in-house icon ("btnQivoIcon"), filling its place in a menu screen.
QivoAdsIcon& BuildQivoAdsIcon(engine::Runtime& runtime, engine::SceneObject& place);

}  // namespace brimlo
