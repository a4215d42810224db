#pragma once
#include <array>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Image;
class Runtime;
class TextLabel;
}  // namespace engine

namespace brimlo {

class ChestPanel;
class ShopPanel;

// The built-in player's business on the main menu between levels, done through the screen as a
// player does it: it opens every ready chest, the level chest first, and waits while the chest panel
// credits, reveals and closes; then, when the shop button carries the free-coins badge, it opens the
// shop, claims the coins and closes it. It takes a video for coins where one is offered and ready,
// once a visit each on the menu and in the shop, and notes each chest and free-coin reward as the
// screen shows it (the videos' rewards are noted where the ads are watched).
class MenuErrands {
 public:
  struct ChestOpened {
    bool levelChest = true;
    int level = 0;       // the record's level at the opening
    int starsTaken = 0;  // the stars the star chest emptied
    int gold = 0;
    std::array<int, 4> boosters{};  // by booster id
  };
  struct FreeCoins {
    int level = 0;
    int gold = 0;
  };
  // What to do next: press a button, wait for a panel to play out, or nothing (idle) on the menu.
  struct Step {
    engine::Button* press = nullptr;
    bool wait = false;
    bool Idle() const { return !press && !wait; }
  };

  Step Next(engine::Runtime& runtime);
  // The menu is left for a level: the next visit looks at the shop's badge again.
  void LeftMenu() { shopVisited_ = menuVideoTried_ = shopVideoTried_ = false; }

  const std::vector<ChestOpened>& Chests() const { return chests_; }
  const std::vector<FreeCoins>& Claims() const { return claims_; }

 private:
  Step ChestPanelStep(engine::Runtime& runtime, const ChestPanel& panel);
  Step ShopStep(engine::Runtime& runtime, const ShopPanel& shop);
  Step MenuStep(engine::Runtime& runtime);
  // The video offer's button while a video is ready and it was not tried this visit; marks it tried.
  static engine::Button* VideoOffer(engine::Runtime& runtime, const char* screen, const char* button,
                                    bool& tried);
  // Reads the revealed reward off the chest panel; false while the chest still hides it.
  static bool ReadReward(const ChestPanel& panel, ChestOpened& opened);
  static void ReadBooster(const ChestPanel& panel, const engine::Image* icon, const engine::TextLabel* amount,
                          ChestOpened& opened);

  std::optional<ChestOpened> opening_;  // the chest opened whose reward has not shown yet
  bool shopVisited_ = false;
  bool shopClosing_ = false;
  bool menuVideoTried_ = false;
  bool shopVideoTried_ = false;
  std::vector<ChestOpened> chests_;
  std::vector<FreeCoins> claims_;
};

}  // namespace brimlo
