#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback: listeners are called in the order they were added. A listener added or
// removed while the event is being raised takes effect from the next raise.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  uint64_t Add(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
  }
  void Remove(uint64_t id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }
  void Invoke(Args... args) const {
    auto snapshot = listeners_;
    for (const auto& entry : snapshot) entry.second(args...);
  }

 private:
  std::vector<std::pair<uint64_t, Listener>> listeners_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
