#pragma once
#include <string>

#include "engine/time/date_time.h"
#include "game/tools/singleton.h"

namespace brimlo {

// The game's reminders on the machine's local notifications: registers the game's channel when it
// first becomes active, and sends each reminder on it with the game's icons.
class NotificationController : public Torvik::Tools::Singleton<NotificationController> {
 public:
  static constexpr const char* kChannelId = "channel_id";
  static constexpr const char* kSmallIcon = "icon_small";
  static constexpr const char* kLargeIcon = "icon_large";

  // Takes back every reminder, shown or still waiting.
  void CancelAllNotification();
  // Schedules one reminder for the local date and time `date`.
  void SendNotification(const std::string& title, const std::string& text, engine::DateTime date);

 protected:
  void OnEnable() override;

 private:
  bool channelRegistered_ = false;
};

}  // namespace brimlo
