#pragma once
#include <memory>

namespace engine {

// A reference to a scene object or component that reads as null once the object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : target_(target) {}
  template <class U>
  Ref(const Ref<U>& other) : target_(other.Weak()) {}

  T* Get() const { return target_.lock().get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return !target_.expired(); }
  bool IsNull() const { return target_.expired(); }
  const std::weak_ptr<T>& Weak() const { return target_; }
  void Reset() { target_.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace engine
