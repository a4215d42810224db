#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/forbidden_includes.h"
#include "support/temp_dir.h"

namespace {

using brimlo::testing::ForbiddenIncludes;
using brimlo::testing::IncludeRootPrefixes;
using brimlo::testing::TempDir;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::filesystem::path kSourceTree = BRIMLO_SOURCE_DIR;
// What the program and the test tools include: nothing the game ships may depend on them.
const std::vector<std::string> kAboveTheGame = {"app/", "tools/", "test_doubles/", "screenshots/"};
// Inside the game, from the bottom: tools, core, services, then content, gameplay, the screens and
// the ads side by side, the built-in player and the game's setup.
const std::vector<std::string> kAboveTheServices = {"game/content/", "game/gameplay/", "game/ui/"};
// The engine's private headers are included by their subsystem folder ("render/gl.h"); the public
// ones as "engine/render/camera.h".
const std::filesystem::path kEnginePrivateRoot = kSourceTree / "engine/src";

void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

std::vector<std::string> With(std::vector<std::string> prefixes, const std::vector<std::string>& more) {
  prefixes.insert(prefixes.end(), more.begin(), more.end());
  return prefixes;
}

TEST(ForbiddenIncludes, NamesFileAndLineOfEveryIncludeFromAForbiddenLayer) {
  TempDir dir;
  Write(dir.path() / "render/mesh.cpp",
        "#include \"render/mesh.h\"\n"
        "\n"
        "#include <vector>\n"
        "#include \"game/core/level_data.h\"\n");
  Write(dir.path() / "audio/mixer.h", "#pragma once\n  #  include \"app/options.h\"  // for the volume\n");
  Write(dir.path() / "notes.txt", "#include \"game/not_code.h\"\n");

  EXPECT_THAT(ForbiddenIncludes(dir.path(), {"game/", "app/"}),
              ElementsAre("audio/mixer.h:2:   #  include \"app/options.h\"  // for the volume",
                          "render/mesh.cpp:4: #include \"game/core/level_data.h\""));
}

TEST(ForbiddenIncludes, AcceptsIncludesOfTheSameAndLowerLayers) {
  TempDir dir;
  // System headers, comments and strings that only look like a forbidden include.
  Write(dir.path() / "ui/button.cpp", R"(#include "engine/ui/button.h"
#include <game/system_header.h>
// #include is how "game/..." headers would come in
const char* kName = "gameplay";
)");
  Write(dir.path() / "ui/gamepad.h", "#include \"engine/ui/gamepad_layout.h\"\n");

  EXPECT_THAT(ForbiddenIncludes(dir.path(), {"game/", "app/"}), IsEmpty());
}

TEST(ForbiddenIncludes, IncludeRootPrefixesAreTheFoldersAtTheTopOfTheRoot) {
  TempDir dir;
  Write(dir.path() / "render/gl.h", "");
  Write(dir.path() / "audio/mixer/voice.h", "");
  Write(dir.path() / "notes.txt", "");

  EXPECT_THAT(IncludeRootPrefixes(dir.path()), ElementsAre("audio/", "render/"));
}

TEST(IncludeLayers, TheEngineIncludesNothingOfTheGameOrAbove) {
  EXPECT_THAT(ForbiddenIncludes(kSourceTree / "engine", With(kAboveTheGame, {"game/"})), IsEmpty());
}

TEST(IncludeLayers, TheEnginesPublicHeadersIncludeNoPrivateOne) {
  const std::vector<std::string> privateRoot = IncludeRootPrefixes(kEnginePrivateRoot);
  ASSERT_THAT(privateRoot, Contains("render/"));
  EXPECT_THAT(ForbiddenIncludes(kSourceTree / "engine/include", privateRoot), IsEmpty());
}

TEST(IncludeLayers, TheGameIncludesNothingOfTheProgramTheToolsOrTheEnginesPrivateHeaders) {
  EXPECT_THAT(ForbiddenIncludes(kSourceTree / "src/game",
                                With(kAboveTheGame, IncludeRootPrefixes(kEnginePrivateRoot))),
              IsEmpty());
}

TEST(IncludeLayers, TheGameCoreIncludesNothingOfTheLayersAboveIt) {
  const auto above = With(kAboveTheServices, {"game/services/", "game/ads/", "game/autoplay/"});
  EXPECT_THAT(ForbiddenIncludes(kSourceTree / "src/game/core", above), IsEmpty());
}

TEST(IncludeLayers, TheServicesIncludeNothingOfTheContentTheGameplayOrTheScreens) {
  EXPECT_THAT(ForbiddenIncludes(kSourceTree / "src/game/services", kAboveTheServices), IsEmpty());
}

}  // namespace
