/*
 * Checks that AssetReader gives the same answers from a folder on disk and from a source in
 * memory, for names that exist, are missing, are too large or lead out of the root. The fixture
 * writes kFiles below a temporary root and serves the same map through a callback that records the
 * names it is asked for. Further tests cover opened streams, folders without assets and a stream
 * that breaks off in the middle.
 */
#include "engine/platform/asset_reader.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_rwops.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using engine::AssetReader;

// The same few files: in a folder, as on the desktop, and in memory, as a package holds them. A
// file lies beside the root too, where a name that leaves the root would find it.
const std::map<std::string, std::string> kFiles = {
    {"Languages/en.xml", "<root><item key=\"PLAY\">PLAY</item></root>"},
    {"icon.png", std::string("\x89PNG\0\x01", 6)},
};
// Also the exact name the source in memory answers to, so it is what a longer path out of the root
// comes down to once its dots are resolved.
const std::string kOutside = "../outside.txt";

class AssetSources : public testing::Test {
 protected:
  AssetSources() {
    for (const auto& [name, bytes] : kFiles) Write(root / name, bytes);
    Write(dir.path() / "outside.txt", "not shipped");
  }
  // Creates the parent folders first, as an ofstream does not, and writes in binary so that the
  // bytes of the icon stay as they are.
  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // A source in memory that also has the file outside the root, and remembers every name asked.
  AssetReader InMemory() {
    // The callback holds this fixture's address, so the reader must not outlive the test. The
    // streams point into the strings without copying them, which works because kFiles is constant
    // and lives as long as the program.
    return AssetReader("memory", [this](const std::string& name) -> SDL_RWops* {
      asked.push_back(name);
      if (name == kOutside) return SDL_RWFromConstMem("not shipped", 11);
      const auto found = kFiles.find(name);
      if (found == kFiles.end()) return nullptr;
      return SDL_RWFromConstMem(found->second.data(), static_cast<int>(found->second.size()));
    });
  }

  brimlo::testing::TempDir dir;
  // Built from dir, so it has to be declared after it.
  std::filesystem::path root = dir.path() / "assets";
  std::vector<std::string> asked;
};

TEST_F(AssetSources, AFolderAndMemoryReadAlike) {
  const std::string& en = kFiles.at("Languages/en.xml");
  struct Case {
    const char* name;
    std::size_t maxBytes;
    std::optional<std::string> expected;
  };
  // The size limit is inclusive: en.size() succeeds and one byte less gives nothing, not a
  // shortened text. The name with "./" must work in memory too, where only the plain key exists,
  // so it has to be normalised before the source is asked.
  const Case cases[] = {
      {"Languages/en.xml", 1024, en},
      {"Languages/en.xml", en.size(), en},
      {"Languages/./en.xml", 1024, en},
      {"icon.png", 1024, kFiles.at("icon.png")},
      {"Languages/en.xml", en.size() - 1, std::nullopt},
      {"Languages/vn.xml", 1024, std::nullopt},
      {"Languages", 1024, std::nullopt},
      {"../outside.txt", 1024, std::nullopt},
      {"Languages/../../outside.txt", 1024, std::nullopt},
      {"/etc/hostname", 1024, std::nullopt},
      {"", 1024, std::nullopt},
  };
  const AssetReader folder = AssetReader::FromFolder(root);
  const AssetReader memory = InMemory();
  for (const Case& c : cases) {
    EXPECT_EQ(folder.Read(c.name, c.maxBytes), c.expected) << "folder: " << c.name;
    EXPECT_EQ(memory.Read(c.name, c.maxBytes), c.expected) << "memory: " << c.name;
  }
  // The source in memory would hand out the outside file if asked, so names that leave the root
  // have to be refused before they reach it.
  for (const std::string& name : asked) EXPECT_FALSE(name.starts_with("..") || name.starts_with("/")) << name;
}

TEST_F(AssetSources, OpenGivesAStreamOfTheAsset) {
  SDL_RWops* stream = AssetReader::FromFolder(root).Open("icon.png");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(SDL_RWsize(stream), 6);
  // The icon holds a zero byte in fifth place, so getting back 6 equal bytes shows that the
  // content is not treated as a C string.
  EXPECT_EQ(engine::ReadWholeStream(stream, "icon.png", 6), kFiles.at("icon.png"));
}

TEST_F(AssetSources, AFolderOfNothingHasNoAssets) {
  EXPECT_EQ(AssetReader::FromFolder({}).Read("Languages/en.xml", 1024), std::nullopt);
  EXPECT_EQ(AssetReader::FromFolder(dir.path() / "nowhere").Read("Languages/en.xml", 1024), std::nullopt);
}

TEST(ReadWholeStream, AStreamThatFailsMidwayGivesNothing) {
  SDL_RWops* stream = SDL_AllocRW();
  ASSERT_NE(stream, nullptr);
  // The first read fills the whole request and sets data1 as a flag; the next one fails. A result
  // of 0 can also mean the end of the data, so only the SDL error tells the two apart, and the
  // bytes already read must not be returned.
  stream->read = [](SDL_RWops* self, void* to, std::size_t size, std::size_t count) -> std::size_t {
    if (self->hidden.unknown.data1 != nullptr) {
      SDL_SetError("the medium went away");
      return 0;
    }
    self->hidden.unknown.data1 = self;
    std::fill_n(static_cast<char*>(to), size * count, 'x');
    return count;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  // The flag has to be null before the first read, and SDL_AllocRW does not clear the struct.
  stream->hidden.unknown.data1 = nullptr;
  EXPECT_EQ(engine::ReadWholeStream(stream, "flaky", 1 << 20), std::nullopt);
}

}  // namespace
