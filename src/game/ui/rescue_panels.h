#pragma once
#include <cstdint>

#include "engine/scene/ref.h"
#include "game/ui/panel_controller.h"

namespace engine {
class Button;
}

namespace brimlo {

struct PlayerData;

// The offer to continue a lost level: free once a local calendar day for each kind of loss, then
// for 100 gold; without the gold the shop opens over the offer. Giving up opens the fail panel.
class RescuePanel : public PanelController {
 public:
  static constexpr int32_t kPrice = 100;

  engine::Ref<engine::Button> btnAction;
  // The paid offer and the free one; one of them shows.
  engine::Ref<engine::SceneObject> notFree, free;

  void Init() override;
  // Continues the level: free, paid or, without the gold for it, through the shop.
  void OnAction();
  void OnCloseNoAction();
  // Whether today's free continue of this kind is spent.
  bool UsedToday() const;

 protected:
  // The stored day of the year of this kind's last free continue.
  virtual int32_t& DailyDay(PlayerData& player) const = 0;
  // Closes the panel and lets the level go on.
  virtual void Continue() = 0;

 private:
  int Today() const;
};

// The tray is full: continuing sends its items back into the box.
class OutOfBoxPanel : public RescuePanel {
 protected:
  int32_t& DailyDay(PlayerData& player) const override;
  void Continue() override;
};

// The time ran out: continuing adds 60 seconds.
class OutOfTimePanel : public RescuePanel {
 protected:
  int32_t& DailyDay(PlayerData& player) const override;
  void Continue() override;
};

}  // namespace brimlo
