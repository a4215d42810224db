#pragma once
#include <memory>
#include <mutex>
#include <utility>

namespace brimlo {

// One published immutable record: a writer on any thread replaces it as a whole in one step, and a
// reader takes the pointer once and keeps a whole record for as long as it holds it.
// Not std::atomic<std::shared_ptr>: libstdc++ 12 releases that type's internal lock with relaxed
// order after a read, so a read of the pointer is not ordered before the next writer's swap
// (ThreadSanitizer reports it, and weak-memory processors such as phones' may act on it). A mutex
// held only for the pointer copy has no such gap.
template <class T>
class PublishedRecord {
 public:
  explicit PublishedRecord(std::shared_ptr<const T> record) : record_(std::move(record)) {}
  PublishedRecord(const PublishedRecord&) = delete;
  PublishedRecord& operator=(const PublishedRecord&) = delete;

  std::shared_ptr<const T> load() const {
    std::lock_guard lock(mutex_);
    return record_;
  }
  // The replaced record is let go after the lock, so that freeing it never holds up a reader.
  void store(std::shared_ptr<const T> record) {
    {
      std::lock_guard lock(mutex_);
      record_.swap(record);
    }
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const T> record_;
};

}  // namespace brimlo
