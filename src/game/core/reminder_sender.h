#pragma once
#include <string>

#include "engine/time/date_time.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace brimlo {

// Where the player's reminders go: the machine's local notifications.
class ReminderSender {
 public:
  virtual ~ReminderSender() = default;

  // Takes back every reminder, shown or still waiting.
  virtual void CancelAllNotification() = 0;
  // Schedules one reminder for the local date and time `date`.
  virtual void SendNotification(const std::string& title, const std::string& text, engine::DateTime date) = 0;
};

// The live sender in the loaded scenes, or a new one when there is none. Defined by the
// notifications.
ReminderSender& CurrentReminderSender(engine::Runtime& runtime);

}  // namespace brimlo
