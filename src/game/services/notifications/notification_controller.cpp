/*
 * Passes the game's reminders to the platform's notification service. The channel is registered
 * when the controller is enabled, and every reminder is scheduled under that same channel id.
 * CurrentReminderSender hands callers the controller as a plain ReminderSender.
 */
#include "game/services/notifications/notification_controller.h"

#include "engine/platform/platform_services.h"

namespace brimlo {

ReminderSender& CurrentReminderSender(engine::Runtime& runtime) {
  return NotificationController::Instance(runtime);
}

void NotificationController::OnEnable() {
  // Enabling can happen repeatedly; the flag limits registration to once per controller.
  if (channelRegistered_) return;
  channelRegistered_ = true;
  GetRuntime().Platform().Notifications().RegisterChannel(
      {kChannelId, "Default Channel", "Generic notifications", /*importance=*/4});
}

void NotificationController::CancelAllNotification() {
  engine::NotificationService& notifications = GetRuntime().Platform().Notifications();
  notifications.CancelAllDisplayed();
  notifications.CancelAllScheduled();
}

void NotificationController::SendNotification(const std::string& title, const std::string& text,
                                              engine::DateTime date) {
  GetRuntime().Platform().Notifications().Schedule({title, text, kSmallIcon, kLargeIcon, date, kChannelId});
}

}  // namespace brimlo
