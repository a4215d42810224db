// Writes a picture of each of the game's screens, as a player reaches them, for the documentation:
//   brimlo_screenshots [--out DIR] [--size WxH]
// DIR defaults to the current folder and the size to a phone's 1080x1920. It draws offscreen unless
// SDL_VIDEODRIVER names a driver.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include <glm/glm.hpp>

#include "tools/screenshots/screen_routes.h"

namespace {

bool ReadSize(std::string_view text, glm::ivec2& size) {
  return std::sscanf(std::string(text).c_str(), "%dx%d", &size.x, &size.y) == 2 && size.x > 0 && size.y > 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out = ".";
  glm::ivec2 size{1080, 1920};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--size" && hasValue && ReadSize(argv[i + 1], size)) {
      ++i;
    } else {
      std::fprintf(stderr, "usage: brimlo_screenshots [--out DIR] [--size WxH]\n");
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::error_code error;
  std::filesystem::create_directories(out, error);
  const bool menu = brimlo::screenshots::ShootMenuAndLevel(size, out);
  const bool claim = brimlo::screenshots::ShootClaimStar(size, out);
  const bool ads = brimlo::screenshots::ShootAds(size, out);
  const bool inHouse = brimlo::screenshots::ShootInHouseAds(size, out);
  return menu && claim && ads && inHouse ? 0 : 1;
}
