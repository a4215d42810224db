#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace brimlo::testing {

// A link opener that writes the arguments it was given, one per line, to a file beside itself.
struct FakeOpener {
  TempDir dir;
  std::filesystem::path program = dir.path() / "open-link";
  std::filesystem::path written = dir.path() / "opened";

  FakeOpener();
  // The arguments of the one run, once it has written them.
  std::vector<std::string> Arguments() const;
};

}  // namespace brimlo::testing
