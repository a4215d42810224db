#pragma once
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Torvik::Tools {

// The untyped side of a listener, under which the bus stores it. A listener leaves every list it
// is in when it is destroyed, so the bus never calls one that is gone; a copy is a new listener
// and starts with no subscriptions.
class TorvikEventListenerBase {
 public:
  TorvikEventListenerBase() = default;
  TorvikEventListenerBase(const TorvikEventListenerBase&) {}
  TorvikEventListenerBase& operator=(const TorvikEventListenerBase&) { return *this; }
  virtual ~TorvikEventListenerBase();
};

// Receives the events of one type. A class may listen to several types by deriving from one of
// these per type; each is subscribed and removed on its own.
template <class T>
class TorvikEventListener : public TorvikEventListenerBase {
 public:
  virtual void OnTorvikEvent(const T& event) = 0;
};

// The game's publish-and-subscribe bus: for each event type, its listeners in the order they
// subscribed. One bus per process, on the game thread only.
//
// Changes while an event is being delivered: a trigger walks the listeners that were subscribed
// when it began. A listener removed (or destroyed) during the walk before its turn is not called;
// one added during the walk is called from the next trigger on. Adding a listener that is already
// subscribed to the type changes nothing: it keeps its one place in the order.
class TorvikEventManager {
 public:
  template <class T>
  static void AddListener(TorvikEventListener<T>* listener) {
    Add(typeid(T), listener);
  }
  template <class T>
  static void RemoveListener(TorvikEventListener<T>* listener) {
    Remove(typeid(T), listener);
  }

  // Calls every listener of the event's type in order; nothing when the type has none.
  template <class T>
  static void TriggerEvent(const T& event) {
    for (TorvikEventListenerBase* listener : Listeners(typeid(T)))
      if (SubscriptionExists(typeid(T), listener))
        static_cast<TorvikEventListener<T>*>(listener)->OnTorvikEvent(event);
  }

  // Whether `receiver` (compared by identity) is in the list of `type`.
  static bool SubscriptionExists(std::type_index type, const TorvikEventListenerBase* receiver);
  template <class T>
  static bool SubscriptionExists(const TorvikEventListener<T>* receiver) {
    return SubscriptionExists(typeid(T), receiver);
  }

 private:
  friend class TorvikEventListenerBase;

  static void Add(std::type_index type, TorvikEventListenerBase* listener);
  static void Remove(std::type_index type, TorvikEventListenerBase* listener);
  static void RemoveEverywhere(const TorvikEventListenerBase* listener);
  // A copy of the list of `type` (empty when there is none).
  static std::vector<TorvikEventListenerBase*> Listeners(std::type_index type);
};

// The shorthands listeners use on themselves.
struct EventRegister {
  template <class T>
  static void TorvikEventStartListening(TorvikEventListener<T>* listener) {
    TorvikEventManager::AddListener(listener);
  }
  template <class T>
  static void TorvikEventStopListening(TorvikEventListener<T>* listener) {
    TorvikEventManager::RemoveListener(listener);
  }
};

}  // namespace Torvik::Tools
