/*
 * Guards the layering of the source tree by scanning its text. Some tests pin down the scanners on
 * small files written to a TempDir; the IncludeLayers and DesktopCalls tests run the same scanners
 * on the real folders and expect an empty list. ForbiddenIncludes and ForbiddenCalls return
 * "file:line: text" entries, so a failing layer test names the line that broke the rule.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/forbidden_calls.h"
#include "support/forbidden_includes.h"
#include "support/temp_dir.h"

namespace {

using brimlo::testing::ForbiddenCalls;
using brimlo::testing::ForbiddenIncludes;
using brimlo::testing::IncludeRootPrefixes;
using brimlo::testing::TempDir;
using brimlo::testing::WithoutComments;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Comes from the build as a macro. It has to stand before kEnginePrivateRoot, which is built from
// it, because these objects are initialised in the order they are written.
const std::filesystem::path kSourceTree = BRIMLO_SOURCE_DIR;
// What the program and the test tools include: nothing the game ships may depend on them.
const std::vector<std::string> kAboveTheGame = {"app/", "tools/", "test_doubles/", "screenshots/"};
// Inside the game, from the bottom: tools, core, services, then content, gameplay, the screens and
// the ads side by side, the built-in player and the game's setup.
const std::vector<std::string> kAboveTheServices = {"game/content/", "game/gameplay/", "game/ui/"};
// The engine's private headers are included by their subsystem folder ("render/gl.h"); the public
// ones as "engine/render/camera.h".
const std::filesystem::path kEnginePrivateRoot = kSourceTree / "engine/src";
// What a phone does not have: starting other programs, the desktop's opener and service manager,
// the Linux process folder and the desktop's home folder. Only the platform layer and the program
// may use them.
const std::vector<std::string> kDesktopOnlyCalls = {
    R"(\b(fork|vfork|execl|execlp|execle|execv|execvp|execve|execvpe|fexecve|system|popen)\s*\()",
    R"(\bposix_spawnp?\b)",
    R"("xdg-open")",
    R"("/proc\b)",
    R"(\bgetenv\s*\(\s*"HOME"\s*\))",
    R"(systemd-run)",
};
// Relative to the engine folder that is scanned; ForbiddenCalls leaves out the files below them.
const std::vector<std::filesystem::path> kEnginePlatformFolders = {"src/platform", "include/engine/platform"};

void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the text is written out before a
  // scan reads it.
  std::ofstream(path) << text;
}

// Takes the first list by value, so the shared constants stay as they are.
std::vector<std::string> With(std::vector<std::string> prefixes, const std::vector<std::string>& more) {
  prefixes.insert(prefixes.end(), more.begin(), more.end());
  return prefixes;
}

TEST(ForbiddenIncludes, NamesFileAndLineOfEveryIncludeFromAForbiddenLayer) {
  TempDir dir;
  // Written before audio/mixer.h but expected after it: the entries come in order of path.
  // notes.txt holds a forbidden include too and stays out, since its ending is not that of a
  // source file.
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
  // A prefix has to match from the start of the path, slash included: "engine/ui/gamepad_layout.h"
  // contains "game" but does not begin with "game/".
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
  // With an empty list the next check would pass without testing anything, so one known folder is
  // asked for first.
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

TEST(ForbiddenCalls, NamesEveryCallAndLiteralOfTheDesktopButNotCommentsOrLikeNames) {
  TempDir dir;
  Write(dir.path() / "audio/player.cpp",
        "// a forked tail; system(\"x\") was here\n"
        "int a = fork();\n"
        "int b = ::execvp (\"notify-send\", argv);\n"
        "std::system(\"xdg-open https://example.com\");\n"
        "const char* c = \"/proc/self/exe\"; /* getenv(\"HOME\") */\n"
        "const char* d = std::getenv( \"HOME\" );\n"
        "posix_spawnp(&pid, \"systemd-run\", 0, 0, argv, env);\n"
        "int e = subsystem(1) + forked(2) + x.popen_count + 1'000'000;\n"
        "const char* f = R\"(// \"quoted\")\"; Launch(\"xdg-open\");\n"
        "/* fork();\n"
        "   popen(\"ls\") */ char g = '\"'; int h = popen(\"ls\", \"r\");\n");
  Write(dir.path() / "platform/opener.cpp", "int a = fork();\n");

  EXPECT_THAT(
      ForbiddenCalls(dir.path(), kDesktopOnlyCalls, {"platform"}),
      ElementsAre("audio/player.cpp:2: int a = fork();",
                  "audio/player.cpp:3: int b = ::execvp (\"notify-send\", argv);",
                  "audio/player.cpp:4: std::system(\"xdg-open https://example.com\");",
                  "audio/player.cpp:5: const char* c = \"/proc/self/exe\"; /* getenv(\"HOME\") */",
                  "audio/player.cpp:6: const char* d = std::getenv( \"HOME\" );",
                  "audio/player.cpp:7: posix_spawnp(&pid, \"systemd-run\", 0, 0, argv, env);",
                  "audio/player.cpp:9: const char* f = R\"(// \"quoted\")\"; Launch(\"xdg-open\");",
                  "audio/player.cpp:11:    popen(\"ls\") */ char g = '\"'; int h = popen(\"ls\", \"r\");"));
}

TEST(ForbiddenCalls, CommentsAreBlankedAndLiteralsKept) {
  EXPECT_EQ(WithoutComments("a(); // b\n/* c\nd */ \"// e\" 'f' /* g */\n"),
            "a();     \n    \n     \"// e\" 'f'        \n");
}

TEST(DesktopCalls, OnlyThePlatformLayerAndTheProgramUseTheDesktopsOwnCalls) {
  EXPECT_THAT(ForbiddenCalls(kSourceTree / "engine", kDesktopOnlyCalls, kEnginePlatformFolders), IsEmpty());
  // The platform folders are an exception within the engine; src is scanned with none.
  EXPECT_THAT(ForbiddenCalls(kSourceTree / "src", kDesktopOnlyCalls, {}), IsEmpty());
}

}  // namespace
