/*
 * Keeps a list of raw listener pointers per event type in one process-wide map. Add and Remove
 * edit a single list, while a listener's destructor clears it from all of them. TriggerEvent walks
 * a copy from Listeners and asks SubscriptionExists before each call.
 */
#include "game/tools/torvik_event_manager.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace Torvik::Tools {
namespace {

using ListenerLists = std::unordered_map<std::type_index, std::vector<TorvikEventListenerBase*>>;

ListenerLists& SubscribersList() {
  static ListenerLists subscribersList;
  return subscribersList;
}

}  // namespace

TorvikEventListenerBase::~TorvikEventListenerBase() {
  TorvikEventManager::RemoveEverywhere(this);
}

void TorvikEventManager::Add(std::type_index type, TorvikEventListenerBase* listener) {
  if (!listener || SubscriptionExists(type, listener)) return;
  SubscribersList()[type].push_back(listener);
}

void TorvikEventManager::Remove(std::type_index type, TorvikEventListenerBase* listener) {
  ListenerLists& lists = SubscribersList();
  const auto list = lists.find(type);
  if (list == lists.end()) return;
  std::erase(list->second, listener);
  // Dropping an emptied list keeps the map to types that have a listener.
  if (list->second.empty()) lists.erase(list);
}

void TorvikEventManager::RemoveEverywhere(const TorvikEventListenerBase* listener) {
  ListenerLists& lists = SubscribersList();
  for (auto list = lists.begin(); list != lists.end();) {
    std::erase(list->second, listener);
    // The erased iterator can't be advanced, so erase supplies the next entry.
    list = list->second.empty() ? lists.erase(list) : std::next(list);
  }
}

bool TorvikEventManager::SubscriptionExists(std::type_index type, const TorvikEventListenerBase* receiver) {
  const ListenerLists& lists = SubscribersList();
  const auto list = lists.find(type);
  // Compares addresses only, so a pointer to a destroyed listener can be looked up without being
  // dereferenced.
  return list != lists.end() && std::ranges::find(list->second, receiver) != list->second.end();
}

std::vector<TorvikEventListenerBase*> TorvikEventManager::Listeners(std::type_index type) {
  const ListenerLists& lists = SubscribersList();
  const auto list = lists.find(type);
  // Copied because a callback may subscribe or unsubscribe, which can reallocate or erase the
  // stored list during the walk. If A's callback removes B, the copy still holds B, but the check
  // in TriggerEvent skips it.
  return list == lists.end() ? std::vector<TorvikEventListenerBase*>{} : list->second;
}

}  // namespace Torvik::Tools
