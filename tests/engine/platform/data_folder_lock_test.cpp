/*
 * Checks that DataFolderLock lets one holder at a time have a folder, and what it reports when the
 * folder cannot be written. The state is read from the object that Take returns, and the lock
 * lasts as long as that object.
 */
#include "platform/data_folder_lock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/log.h"
#include "support/temp_dir.h"
#include "support/tmpfs_mount.h"

namespace {

using engine::DataFolderLock;
using State = DataFolderLock::State;

TEST(DataFolderLock, OneHolderAtATimeUntilItEnds) {
  brimlo::testing::TempDir dir;
  {
    const DataFolderLock first = DataFolderLock::Take(dir.path());
    EXPECT_EQ(first.GetState(), State::Held);
    // A second attempt is refused even within the same process.
    EXPECT_EQ(DataFolderLock::Take(dir.path()).GetState(), State::HeldElsewhere);
  }
  EXPECT_EQ(DataFolderLock::Take(dir.path()).GetState(), State::Held);
}

TEST(DataFolderLock, AReadOnlyFolderLocksThroughAnExistingLockFileOnly) {
  brimlo::testing::TmpfsMount withFile;
  brimlo::testing::TmpfsMount withoutFile;
  BRIMLO_REQUIRE_MOUNT(withFile);
  // The lock file has to exist before the mount turns read-only, since it cannot be created
  // afterwards.
  std::ofstream(withFile.path() / DataFolderLock::kFileName).close();
  ASSERT_TRUE(withFile.MakeReadOnly() && withoutFile.MakeReadOnly()) << withFile.Failure();

  const DataFolderLock held = DataFolderLock::Take(withFile.path());
  EXPECT_EQ(held.GetState(), State::Held);
  EXPECT_EQ(DataFolderLock::Take(withFile.path()).GetState(), State::HeldElsewhere);

  // Must be in place before Take, so that it catches the message.
  engine::log::Capture log;
  EXPECT_EQ(DataFolderLock::Take(withoutFile.path()).GetState(), State::Unavailable);
  EXPECT_TRUE(log.Contains("cannot be locked"));
}

}  // namespace
