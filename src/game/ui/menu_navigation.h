#pragma once

namespace brimlo {

// The main menu's side of the trips between the menu, the booster selection, a level and the new
// item pack: what the result and booster panels ask of the menu controller, which implements it.
class MenuNavigation {
 public:
  virtual ~MenuNavigation() = default;

  // Closes the booster selection, hides the menu and starts the level.
  virtual void OnPlay() = 0;
  // Closes the fail, next-stage and pause panels and opens the booster selection for the next try;
  // the menu stays hidden.
  virtual void OnRetry() = 0;
  // Shows the new item pack on its own canvas in place of the main one.
  virtual void OnOpenNewPack() = 0;
  // Closes the new item pack and brings the main canvas back.
  virtual void OnClosePack() = 0;
  // Whether the menu screen shows: false while a level is played or has just ended.
  virtual bool MainMenuShown() const = 0;
  // The stars of the level just won, which the menu flies into the star chest when it next shows.
  virtual void SetStarClaimToChest(int stars) = 0;
};

}  // namespace brimlo
