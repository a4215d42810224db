#include "tools/screenshots/screen_routes.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ads/ads_controller.h"
#include "game/ads/inhouse/qivo_ads_controller.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/item_controller.h"
#include "game/gameplay/item_touch.h"
#include "test_doubles/campaign_server.h"
#include "test_doubles/test_media.h"
#include "tools/screenshots/shooting_session.h"

namespace brimlo::screenshots {
namespace {

// Long enough for a panel's pop-up and its counters to come to rest.
constexpr int kSettleFrames = 75;
// A new level's items fall and come to rest in the box.
constexpr int kItemsSettleFrames = 150;

// A player at that level with some gold, stars and boosters, and the item kinds of the packs that
// the built-in level tables opened on the way (eight each after the second, fifth, tenth and twentieth
// level).
PlayerData Player(int level) {
  PlayerData player;
  player.level = level;
  for (int packLevel : {1, 4, 9, 19})
    if (level > packLevel) player.objectUnlocked += 8;
  player.tutorialState = 1;
  player.gold = 1250;
  player.star = 620;
  player.winCount = level % 5;
  for (int id = 0; id < 4; ++id) player.boosterDatas.emplace_back(id).qty = 2 + id;
  return player;
}

// Runs the start-up until the main menu shows, as the game opens.
bool ReachMenu(ShootingSession& session) {
  return session.Open() && session.Until(
                               "the main menu", [&] { return session.Shows("mainMenu"); }, 60 * 10);
}

// Presses the button and waits until `panel` shows and has come to rest.
bool OpenPanel(ShootingSession& session, std::string_view screen, std::string_view button,
               std::string_view panel) {
  if (!session.Press(screen, button) || !session.Until(panel, [&] { return session.Shows(panel); }))
    return false;
  session.Frames(kSettleFrames);
  return true;
}

bool ClosePanel(ShootingSession& session, std::string_view panel) {
  return session.Press(panel, "btnClose") &&
         session.Until("the panel to close", [&] { return !session.Shows(panel); });
}

// From the booster selection's Play into the level, until its items have come to rest.
bool PlayLevel(ShootingSession& session) {
  const GameplayController& gameplay = GameplayController::Instance(session.Runtime());
  if (!session.Press("SelectBoosterPanel", "btnPlay") ||
      !session.Until("the level to take taps", [&] { return gameplay.CanTouch && !gameplay.EndGame; }))
    return false;
  session.Frames(kItemsSettleFrames);
  return true;
}

std::vector<int> TrayKinds(ShootingSession& session) {
  std::vector<int> kinds;
  for (const ItemTouch* item : GameplayController::Instance(session.Runtime()).itemArray)
    kinds.push_back(item->ID);
  return kinds;
}

int ReachableCount(ShootingSession& session, int kind) {
  int reachable = 0;
  for (const ItemTouch* item : ItemController::Instance(session.Runtime()).itemArray)
    if (item->ID == kind && session.Reachable(*item)) ++reachable;
  return reachable;
}

// A kind that is neither in the tray nor among `taken`, with at least `taps` items reachable now (so
// that the taps to come find one each), added to `taken`; -1 when none is.
int NewKind(ShootingSession& session, std::vector<int>& taken, int taps = 1) {
  const std::vector<int> tray = TrayKinds(session);
  for (const ItemTouch* item : ItemController::Instance(session.Runtime()).itemArray) {
    const int kind = item->ID;
    if (std::count(tray.begin(), tray.end(), kind) || std::count(taken.begin(), taken.end(), kind) ||
        !session.Reachable(*item) || ReachableCount(session, kind) < taps)
      continue;
    taken.push_back(kind);
    return kind;
  }
  return -1;
}

// Taps one reachable item of each given kind in turn.
bool TapKinds(ShootingSession& session, const std::vector<int>& kinds) {
  for (int kind : kinds) {
    ItemTouch* item = kind >= 0 ? session.ReachableItem(kind) : nullptr;
    if (!item || !session.Tap(*item)) return false;
  }
  return true;
}

}  // namespace

bool ShootMenuAndLevel(glm::ivec2 size, const std::filesystem::path& out) {
  // The twentieth level just won, two in a row: the level chest is full and ready, and every
  // booster is unlocked.
  PlayerData player = Player(20);
  player.winCount = 5;
  player.ufoCount = 2;
  ShootingSession session(size, player, out);
  if (!ReachMenu(session)) return false;
  session.Frames(kSettleFrames);
  if (!session.Shoot("main_menu")) return false;

  if (!OpenPanel(session, "mainMenu", "btnLevelChest", "ChestPanel") ||
      !session.Shoot("chest_before_opening") || !session.Press("ChestPanel", "btnAction"))
    return false;
  // Opened and revealed, a while before the coins fly off and the panel closes.
  session.Frames(110);
  if (!session.Shoot("chest_opened") ||
      !session.Until("the chest panel to close", [&] { return !session.Shows("ChestPanel"); }))
    return false;
  session.Frames(150);

  if (!OpenPanel(session, "mainMenu", "btnShop", "ShopPanel") || !session.Shoot("shop") ||
      !ClosePanel(session, "ShopPanel"))
    return false;
  if (!OpenPanel(session, "mainMenu", "btnSettings", "SettingPanel") || !session.Shoot("settings") ||
      !ClosePanel(session, "SettingPanel"))
    return false;

  if (!OpenPanel(session, "mainMenu", "btnPlay", "SelectBoosterPanel") ||
      !session.Shoot("booster_selection") || !PlayLevel(session))
    return false;

  // A set collected, then three items of two kinds waiting in the tray.
  std::vector<int> taken;
  const int first = NewKind(session, taken, 3);
  if (!TapKinds(session, {first, first, first})) return false;
  const int second = NewKind(session, taken, 2);
  const int third = NewKind(session, taken);
  if (!TapKinds(session, {second, third, second})) return false;
  session.Frames(20);
  if (!session.Shoot("gameplay")) return false;

  // Four more kinds fill the seven slots without a set: out of box.
  for (int i = 0; i < 4; ++i)
    if (!TapKinds(session, {NewKind(session, taken)})) return false;
  if (!session.Until("the out-of-box panel", [&] { return session.Shows("OutOfBoxPanel"); })) return false;
  session.Frames(kSettleFrames);
  return session.Shoot("out_of_box");
}

bool ShootClaimStar(glm::ivec2 size, const std::filesystem::path& out) {
  // The fifth level is the first that pays its stars through the claim.
  ShootingSession session(size, Player(4), out);
  if (!ReachMenu(session) || !OpenPanel(session, "mainMenu", "btnPlay", "SelectBoosterPanel") ||
      !PlayLevel(session))
    return false;
  const GameplayController& gameplay = GameplayController::Instance(session.Runtime());
  // Kind by kind, the kinds waiting in the tray first, so that the tray never fills.
  for (int taps = 0; taps < 300 && !gameplay.EndGame; ++taps) {
    ItemTouch* next = nullptr;
    for (int kind : TrayKinds(session))
      if (!next) next = session.ReachableItem(kind);
    if (!next) next = session.ReachableItem(-1);
    if (!next || !session.Tap(*next)) return false;
  }
  if (!session.Until(
          "the star claim", [&] { return session.Shows("ClaimStarPanel"); }, 60 * 20))
    return false;
  session.Frames(kSettleFrames);
  if (!session.Shoot("claim_star")) return false;
  // The fifth level opens a pack of new kinds: its panel follows the claim.
  if (!session.Press("ClaimStarPanel", "btnClaim") ||
      !session.Until(
          "the new items", [&] { return session.Shows("NewPackPanel"); }, 60 * 10))
    return false;
  session.Frames(kSettleFrames);
  return session.Shoot("new_items");
}

bool ShootAds(glm::ivec2 size, const std::filesystem::path& out) {
  ShootingSession session(size, Player(20), out);
  // The menu loads the banner; it shows once the test network has filled it.
  if (!ReachMenu(session) ||
      !session.Until(
          "the banner", [&] { return session.Shows("AdBanner"); }, 60 * 10) ||
      !session.Until(
          "a video to be ready",
          [&] { return AdsController::Instance(session.Runtime()).IsRewardVideoAdsReady(); }, 60 * 10))
    return false;
  // Coins for a video: the test video half played.
  if (!session.Press("mainMenu", "btnWatchCoin") ||
      !session.Until("the rewarded video", [&] { return session.Shows("RewardedAdScreen"); }))
    return false;
  session.Frames(150);
  if (!session.Shoot("ad_rewarded_video")) return false;
  // The rest of its five seconds, then its close control.
  session.Frames(200);
  if (!session.Press("RewardedAdScreen", "btnCloseAd") ||
      !session.Until("the video to close", [&] { return !session.Shows("RewardedAdScreen"); }))
    return false;

  if (!OpenPanel(session, "mainMenu", "btnPlay", "SelectBoosterPanel") || !PlayLevel(session) ||
      !session.Shoot("level_with_banner"))
    return false;
  // Long enough in the level for an interstitial to be due; pausing brings it.
  session.Frames(60 * 95);
  if (!session.Press("gameplay", "btnPause") ||
      !session.Until("the interstitial", [&] { return session.Shows("InterstitialAdScreen"); }))
    return false;
  session.Frames(60);
  return session.Shoot("ad_interstitial");
}

namespace {

// A campaign server on this machine with one campaign: a portrait video, a portrait interstitial
// picture and an icon, each made on the spot.
void ServeCampaign(doubles::CampaignServer& server) {
  const auto element = [&](const char* type, const char* name, std::string body, const char* contentType) {
    const std::string url = server.Serve(std::string("/media/") + name, std::move(body), contentType);
    return nlohmann::json{{"type", type}, {"url", url}, {"name", name}, {"targetUrl", ""}, {"id", ""}};
  };
  nlohmann::json media = nlohmann::json::array(
      {element("6", "trailer.mp4", doubles::EncodeTestVideo(360, 640, 48, 12, false), "video/mp4"),
       element("4", "poster.png", doubles::EncodeTestPng(540, 960, 0x2f7fd8ffu), "image/png"),
       element("1", "icon.png", doubles::EncodeTestPng(128, 128, 0xf2a33affu), "image/png")});
  const nlohmann::json campaign{{"id", "brimlo-demo"},
                                {"pknId", "demo"},
                                {"targetUrl", "https://example.com/"},
                                {"arrImages", media},
                                {"time", 1}};
  server.SetCampaignList(nlohmann::json{{"code", 0}, {"result", {campaign}}}.dump());
}

}  // namespace

bool ShootInHouseAds(glm::ivec2 size, const std::filesystem::path& out) {
  doubles::CampaignServer server;
  ServeCampaign(server);
  const std::string settings = nlohmann::json{
      {"adsFillRate", 0},
      {"crossPromoServer", server.BaseUrl()},
      {"crossPromoAppKey",
       "0123456789abcdef01234567"}}.dump();
  ShootingSession session(size, Player(20), out, settings);
  // Frames at the pace of a real one while the media download, so that the icon's ten seconds on the
  // menu find them cached, as they would on a quick connection.
  const auto settled = [&] {
    if (QivoAdsController::Instance(session.Runtime()).Settled()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    return false;
  };
  if (!ReachMenu(session) || !session.Until("the campaign's media", settled, 60 * 30)) return false;
  // The icon shows after its delay on the menu.
  if (!session.Until(
          "the in-house icon", [&] { return session.Shows("btnQivoIcon"); }, 60 * 15))
    return false;
  session.Frames(60 * 11);
  if (!session.Shoot("menu_with_inhouse_icon")) return false;
  // Coins for a video: the in-house one, three seconds into its countdown.
  if (!session.Press("mainMenu", "btnWatchCoin") ||
      !session.Until("the in-house video", [&] { return session.Shows("QivoVideoAdsPortrait"); }))
    return false;
  session.Frames(60 * 3 + 30);
  if (!session.Shoot("inhouse_video")) return false;
  session.Frames(60 * 5);
  if (!session.Press("QivoVideoAdsPortrait", "btnCloseQivo") ||
      !session.Until("the video to close", [&] { return !session.Shows("QivoVideoAdsPortrait"); }))
    return false;
  // A pause well into a level brings the interstitial, an in-house picture.
  if (!OpenPanel(session, "mainMenu", "btnPlay", "SelectBoosterPanel") || !PlayLevel(session)) return false;
  session.Frames(60 * 95);
  if (!session.Press("gameplay", "btnPause") || !session.Until("the in-house interstitial", [&] {
        return session.Shows("QivoInterstitialAdsPortrait");
      }))
    return false;
  session.Frames(30);
  return session.Shoot("inhouse_interstitial");
}

}  // namespace brimlo::screenshots
