#pragma once
#include <string>

#include "engine/time/date_time.h"
#include "game/core/reminder_sender.h"
#include "game/tools/singleton.h"

namespace brimlo {

// The game's reminders on the machine's local notifications: registers the game's channel when it
// first becomes active, and sends each reminder on it with the game's icons.
class NotificationController : public Torvik::Tools::Singleton<NotificationController>,
                               public ReminderSender {
 public:
  static constexpr const char* kChannelId = "channel_id";
  static constexpr const char* kSmallIcon = "icon_small";
  static constexpr const char* kLargeIcon = "icon_large";

  void CancelAllNotification() override;
  void SendNotification(const std::string& title, const std::string& text, engine::DateTime date) override;

 protected:
  void OnEnable() override;

 private:
  bool channelRegistered_ = false;
};

}  // namespace brimlo
