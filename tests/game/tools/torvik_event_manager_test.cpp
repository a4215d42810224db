/*
 * Checks the event bus, which delivers each triggered event at once, on the caller's stack, to the
 * listeners of its type in the order they subscribed. The bus is reached through static functions
 * and its subscriptions are shared by the whole process, so a listener left over from one test
 * could be heard in the next. The tests put small listeners on it, trigger events and compare a
 * journal or counters with the expected deliveries, including subscriptions that change while an
 * event is on its way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/tools/torvik_event_manager.h"
#include "game/tools/torvik_events.h"

namespace Torvik::Tools {
namespace {

// Writes its name into a shared journal on each game event and runs an optional act from inside
// the delivery.
struct Recorder : TorvikEventListener<TorvikGameEvent> {
  // The journal is held by reference, so it must be declared before the recorders that write to it
  // and outlive them.
  Recorder(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}
  void OnTorvikEvent(const TorvikGameEvent& event) override {
    // The entry is written before the act runs, so the journal shows the delivery even when the
    // act unsubscribes this recorder.
    journal.push_back(name + ":" + event.EventName);
    if (act) act();
  }
  std::string name;
  std::vector<std::string>& journal;
  std::function<void()> act;
};

// Listens to two types at once.
struct SwipeAndGame : TorvikEventListener<TorvikGameEvent>, TorvikEventListener<TorvikSwipeEvent> {
  void OnTorvikEvent(const TorvikGameEvent&) override { ++games; }
  void OnTorvikEvent(const TorvikSwipeEvent&) override { ++swipes; }
  int games = 0, swipes = 0;
};

// The listener has two bases of the same template, so the pointer's type decides which event is
// meant. This function and the next one select the base explicitly.
TorvikEventListener<TorvikGameEvent>* AsGame(SwipeAndGame& l) {
  return &l;
}
TorvikEventListener<TorvikSwipeEvent>* AsSwipe(SwipeAndGame& l) {
  return &l;
}

TEST(TorvikEventManager, AnEventNobodyListensToReachesNobody) {
  SwipeAndGame listener;
  // Only the swipe side is subscribed. Being able to receive game events is not enough, so the
  // game counter stays at 0.
  EventRegister::TorvikEventStartListening(AsSwipe(listener));
  TorvikEventManager::TriggerEvent(TorvikGameEvent{"level_won"});
  TorvikEventManager::TriggerEvent(TorvikSfxEvent{});
  EXPECT_EQ(listener.games, 0);
  EXPECT_EQ(listener.swipes, 0);
  TorvikEventManager::TriggerEvent(TorvikSwipeEvent{});
  EXPECT_EQ(listener.swipes, 1);
}

TEST(TorvikEventManager, ListenersHearInTheOrderTheySubscribedAndOnceEach) {
  std::vector<std::string> journal;
  Recorder a("a", journal), b("b", journal), c("c", journal);
  // b is passed twice: the repeat neither adds a second delivery nor moves b from its first place.
  for (Recorder* r : {&b, &a, &c, &b}) EventRegister::TorvikEventStartListening(r);
  TorvikEventManager::TriggerEvent(TorvikGameEvent{"go"});
  EXPECT_EQ(journal, (std::vector<std::string>{"b:go", "a:go", "c:go"}));

  EventRegister::TorvikEventStopListening(&a);
  // Stopping a listener that is no longer subscribed changes nothing.
  EventRegister::TorvikEventStopListening(&a);
  TorvikEventManager::TriggerEvent(TorvikGameEvent{"again"});
  EXPECT_EQ(journal.back(), "c:again");
  // Three entries from the first event and two from the second, since a has left.
  EXPECT_EQ(journal.size(), 5u);
}

TEST(TorvikEventManager, SubscriptionExistsPerTypeAndByIdentity) {
  SwipeAndGame listener, other;
  TorvikEventManager::AddListener(AsGame(listener));
  EXPECT_TRUE(TorvikEventManager::SubscriptionExists(AsGame(listener)));
  EXPECT_FALSE(TorvikEventManager::SubscriptionExists(AsSwipe(listener)));
  EXPECT_FALSE(TorvikEventManager::SubscriptionExists(AsGame(other)));
  // The listener is subscribed, but to another event type than the one asked about here, so the
  // explicit type decides.
  EXPECT_FALSE(TorvikEventManager::SubscriptionExists(typeid(TorvikSfxEvent), AsGame(listener)));

  // Copying takes over the counters but not the subscription, which belongs to the address of the
  // original.
  SwipeAndGame copy = listener;
  EXPECT_FALSE(TorvikEventManager::SubscriptionExists(AsGame(copy))) << "a copy is a listener of its own";
  TorvikEventManager::RemoveListener(AsGame(listener));
  EXPECT_FALSE(TorvikEventManager::SubscriptionExists(AsGame(listener)));
}

TEST(TorvikEventManager, ChangesDuringADeliveryFollowTheSnapshotRules) {
  std::vector<std::string> journal;
  Recorder first("first", journal), second("second", journal), third("third", journal), late("late", journal);
  for (Recorder* r : {&first, &second, &third}) EventRegister::TorvikEventStartListening(r);

  // The first removes itself and the third, and brings in a late one.
  first.act = [&] {
    EventRegister::TorvikEventStopListening(&first);
    EventRegister::TorvikEventStopListening(&third);
    EventRegister::TorvikEventStartListening(&late);
  };
  // A delivery walks the listeners that were there when it began, but skips those removed
  // meanwhile. The third is therefore left out although it was in the snapshot, and the late one,
  // subscribed too recently, first hears event 2.
  TorvikEventManager::TriggerEvent(TorvikGameEvent{"1"});
  EXPECT_EQ(journal, (std::vector<std::string>{"first:1", "second:1"}));

  journal.clear();
  TorvikEventManager::TriggerEvent(TorvikGameEvent{"2"});
  EXPECT_EQ(journal, (std::vector<std::string>{"second:2", "late:2"}));
  EventRegister::TorvikEventStopListening(&second);
  EventRegister::TorvikEventStopListening(&late);
}

TEST(TorvikEventManager, ADestroyedListenerIsNeverCalledAgain) {
  std::vector<std::string> journal;
  Recorder keeper("keeper", journal);
  // Held by pointer so that each can be destroyed at a chosen moment while the journal lives on.
  auto doomed = std::make_unique<Recorder>("doomed", journal);
  auto later = std::make_unique<Recorder>("later", journal);
  for (Recorder* r : {&keeper, doomed.get(), later.get()}) EventRegister::TorvikEventStartListening(r);

  // Destroyed by an earlier listener in the middle of a delivery, and one destroyed between two.
  keeper.act = [&] { later.reset(); };
  // The keeper subscribed first, so it destroys the last listener before the delivery gets there.
  // The bus must notice this and not use the dead pointer.
  TorvikEventManager::TriggerEvent(TorvikGameEvent{"1"});
  keeper.act = nullptr;
  // Nothing unsubscribes it explicitly: its destruction alone has to end the subscription.
  doomed.reset();
  TorvikEventManager::TriggerEvent(TorvikGameEvent{"2"});
  EXPECT_EQ(journal, (std::vector<std::string>{"keeper:1", "doomed:1", "keeper:2"}));
}

}  // namespace
}  // namespace Torvik::Tools
