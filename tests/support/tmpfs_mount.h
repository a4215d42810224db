#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace brimlo::testing {

// A small tmpfs mounted on a fresh temporary folder, for tests of a folder that refuses writes: the
// tests run as root, for whom file modes refuse nothing, but a read-only or full mount still does.
// Where mounting is not allowed, Mounted() is false and Failure() says why (the test skips).
class TmpfsMount {
 public:
  explicit TmpfsMount(std::size_t bytes = std::size_t{1} << 20);
  ~TmpfsMount();
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Failure() const { return failure_; }
  const std::filesystem::path& path() const { return dir_.path(); }

  // Remounts read-only; every file in it must be closed for writing first.
  bool MakeReadOnly();
  // Takes the rest of its space with one file, so that every further write fails.
  void Fill() const;

 private:
  TempDir dir_;
  bool mounted_ = false;
  std::string failure_;
};

}  // namespace brimlo::testing

// Skips the test where no tmpfs can be mounted.
#define BRIMLO_REQUIRE_MOUNT(mount) \
  if (!(mount).Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (" << (mount).Failure() << ")"
