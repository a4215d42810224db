/*
 * Writes a small shell script that stands in for the link opener, then polls for the file it
 * leaves behind.
 */
#include "support/fake_url_opener.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace brimlo::testing {

FakeOpener::FakeOpener() {
  // The arguments go to a ".part" file that is then renamed, so a reader never finds a
  // half-written list.
  std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << written.string() << ".part\" && mv \""
                         << written.string() << ".part\" \"" << written.string() << "\"\n";
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

std::vector<std::string> FakeOpener::Arguments() const {
  // Waits up to 500 * 10 ms, about 5 seconds; without a run the list comes back empty.
  for (int i = 0; i < 500 && !std::filesystem::exists(written); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(written);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace brimlo::testing
