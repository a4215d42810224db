/*
 * Hands a link to an external opener program once its scheme is on a fixed list and it holds no
 * control characters. The program is started directly through StartProgram, and a detached thread
 * reaps it and logs a failure.
 */
#include "engine/platform/url_opener.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

#include "engine/platform/log.h"
#include "platform/program_runner.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kAllowedSchemes = {"http", "https", "mailto", "market"};

// The scheme in lower case, or "" when the URL has none.
std::string SchemeOf(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return scheme;
}

bool HasControlCharacter(std::string_view url) {
  return std::any_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, UTF-8 bytes would be negative and pass for control characters without
    // this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

}  // namespace

// True means that the opener started, not that the link opened. A URL without a scheme yields "",
// which is not on the list, so it is refused.
bool OpenUrl(std::string_view url, const std::string& program) {
  const std::string scheme = SchemeOf(url);
  if (std::find(kAllowedSchemes.begin(), kAllowedSchemes.end(), scheme) == kAllowedSchemes.end()) {
    log::Warning("A link of the scheme \"{}\" is not opened", scheme);
    return false;
  }
  if (HasControlCharacter(url)) {
    log::Warning("A {} link holding control characters is not opened", scheme);
    return false;
  }
  const StartedProgram started = StartProgram({program, std::string(url)}, false);
  if (!started.pid) {
    log::Warning("Cannot open a {} link: {} cannot start ({})", scheme, program, started.whyNot);
    return false;
  }
  const pid_t pid = *started.pid;
  // The opener hands the link on and ends; waiting for it must not hold up the frame.
  std::thread([pid, scheme, program] {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
      log::Warning("{} could not open a {} link", program, scheme);
  }).detach();
  return true;
}

}  // namespace engine
