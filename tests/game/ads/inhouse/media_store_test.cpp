#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/platform/log.h"
#include "game/ads/inhouse/media_store.h"
#include "support/temp_dir.h"

namespace brimlo {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

void WriteFile(const fs::path& file, std::size_t bytes) {
  std::ofstream(file, std::ios::binary) << std::string(bytes, 'm');
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

AdsElement Element(const char* type, const char* name) {
  AdsElement element;
  element.type = type;
  element.name = name;
  return element;
}

AdsCampaign Campaign(const char* id, int64_t time, std::vector<AdsElement> elements) {
  AdsCampaign campaign;
  campaign.id = id;
  campaign.time = time;
  campaign.arrImages = std::move(elements);
  return campaign;
}

class MediaStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(store.Prepare()); }

  // Downloads `bytes` bytes for the element the way the client does: a temporary file, then Commit.
  bool Download(const AdsCampaign& campaign, const AdsElement& element, std::size_t bytes,
                std::string& error) {
    const auto path = store.PathFor(campaign, element);
    if (!path) return false;
    const fs::path temporary = store.TemporaryPathFor(*path);
    WriteFile(temporary, bytes);
    return store.Commit(temporary, *path, element, error);
  }

  TempDir data;
  MediaStore store{data.path(),
                   MediaLimits{.maxImageBytes = 100, .maxVideoBytes = 1000, .maxFolderBytes = 1500}};
};

TEST(MediaName, OnlyPlainShortAsciiNamesAreSafe) {
  struct Case {
    std::string name;
    bool safe;
  };
  const Case cases[] = {
      {"icon.png", true},
      {"prefs.db", true},
      {"Video_2-final.MP4", true},
      {std::string(100, 'a'), true},
      {"", false},
      {".", false},
      {"..", false},
      {"../prefs.db", false},
      {"a/b", false},
      {"a\\b", false},
      {"/etc/passwd", false},
      {".hidden", false},
      {std::string(101, 'a'), false},
      {std::string(300, 'a'), false},
      {"caf\xc3\xa9.png", false},
      {"a b.png", false},
      {std::string("a\0b", 3), false},
      {"C:x", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeMediaName(c.name), c.safe) << c.name;
}

TEST_F(MediaStoreTest, FilesAreNamedAfterTheirCampaignAndItsTime) {
  const AdsElement element = Element("4", "banner.png");
  const auto first = store.PathFor(Campaign("c1", 10, {}), element);
  const auto second = store.PathFor(Campaign("c2", 10, {}), element);
  const auto newer = store.PathFor(Campaign("c1", 11, {}), element);
  ASSERT_TRUE(first && second && newer);
  EXPECT_EQ(first->parent_path(), data.path() / MediaStore::kFolderName);
  EXPECT_EQ(first->filename().string().size(), 16 + 1 + element.name.size());
  EXPECT_TRUE(first->filename().string().ends_with("-banner.png"));
  EXPECT_EQ(*first, store.PathFor(Campaign("c1", 10, {}), element));
  EXPECT_EQ(std::set<fs::path>({*first, *second, *newer}).size(), 3u);

  std::string error;
  ASSERT_TRUE(Download(Campaign("c1", 10, {}), element, 5, error)) << error;
  ASSERT_TRUE(Download(Campaign("c2", 10, {}), element, 7, error)) << error;
  EXPECT_EQ(fs::file_size(*first), 5u);
  EXPECT_EQ(fs::file_size(*second), 7u);
}

TEST_F(MediaStoreTest, AnUnsafeNameIsNeverWrittenNorShownAndLoggedOnce) {
  WriteFile(data.path() / "prefs.db", 3);
  const AdsCampaign campaign = Campaign("c1", 1, {Element("4", "../prefs.db")});
  engine::log::Capture log;
  EXPECT_FALSE(store.PathFor(campaign, campaign.arrImages[0]));
  EXPECT_FALSE(store.Has(campaign, campaign.arrImages[0]));
  EXPECT_FALSE(store.IsCampaignCached(campaign));
  std::string error;
  EXPECT_FALSE(Download(campaign, campaign.arrImages[0], 1, error));
  std::size_t lines = 0;
  for (const std::string& line : log.Lines()) lines += line.find("../prefs.db") != std::string::npos;
  EXPECT_EQ(lines, 1u);
  EXPECT_EQ(ReadFile(data.path() / "prefs.db"), "mmm");
}

TEST_F(MediaStoreTest, ASafeNameOfAPlayersFileLandsInTheMediaFolder) {
  WriteFile(data.path() / "prefs.db", 3);
  const AdsCampaign campaign = Campaign("c1", 1, {Element("4", "prefs.db")});
  std::string error;
  ASSERT_TRUE(Download(campaign, campaign.arrImages[0], 50, error)) << error;
  EXPECT_TRUE(store.Has(campaign, campaign.arrImages[0]));
  EXPECT_EQ(ReadFile(data.path() / "prefs.db"), "mmm");
  EXPECT_EQ(FilesIn(data.path()), (std::set<std::string>{"prefs.db", MediaStore::kFolderName}));
}

TEST_F(MediaStoreTest, ACampaignIsCachedWhenEveryElementsFileIsThere) {
  const AdsCampaign campaign = Campaign("c1", 1, {Element("1", "icon.png"), Element("6", "clip.mp4")});
  EXPECT_TRUE(store.IsCampaignCached(Campaign("empty", 1, {})));
  EXPECT_FALSE(store.IsCampaignCached(campaign));
  std::string error;
  ASSERT_TRUE(Download(campaign, campaign.arrImages[0], 10, error)) << error;
  EXPECT_FALSE(store.IsCampaignCached(campaign));
  ASSERT_TRUE(Download(campaign, campaign.arrImages[1], 10, error)) << error;
  EXPECT_TRUE(store.IsCampaignCached(campaign));
  EXPECT_FALSE(store.IsCampaignCached(Campaign("c1", 2, campaign.arrImages)))
      << "a new time downloads afresh";
}

TEST_F(MediaStoreTest, CommitKeepsOnlyDownloadsWithinTheirBounds) {
  const AdsCampaign campaign = Campaign(
      "c1", 1, {Element("4", "a.png"), Element("6", "b.mp4"), Element("6", "c.mp4"), Element("9", "d")});
  const auto& e = campaign.arrImages;
  struct Step {
    const char* what;
    const AdsElement& element;
    std::size_t bytes;
    bool kept;
    const char* reason;
  };
  const Step steps[] = {
      {"an image at its cap", e[0], 100, true, ""},
      {"an image over its cap", e[0], 101, false, "more than the 100 allowed"},
      {"an unknown kind takes the image cap", e[3], 101, false, "more than the 100 allowed"},
      {"a video may be larger", e[1], 1000, true, ""},
      {"a video over its cap", e[2], 1001, false, "more than the 1000 allowed"},
      {"over the folder total", e[2], 401, false, "more than its 1500"},
      {"up to the folder total", e[2], 400, true, ""},
      {"the file replaced does not count", e[1], 500, true, ""},
  };
  for (const Step& step : steps) {
    std::string error;
    EXPECT_EQ(Download(campaign, step.element, step.bytes, error), step.kept) << step.what;
    EXPECT_NE(error.find(step.reason), std::string::npos) << step.what << ": " << error;
    const auto path = store.PathFor(campaign, step.element);
    if (step.kept) {
      EXPECT_EQ(fs::file_size(*path), step.bytes) << step.what;
    }
    for (const std::string& name : FilesIn(store.Folder())) EXPECT_FALSE(name.starts_with('.')) << step.what;
  }
  EXPECT_EQ(fs::file_size(*store.PathFor(campaign, e[0])), 100u) << "a refused download leaves the old file";
}

TEST_F(MediaStoreTest, TemporaryNamesAreFreshHiddenNamesInTheFolder) {
  const fs::path final = *store.PathFor(Campaign("c1", 1, {}), Element("4", "a.png"));
  const fs::path one = store.TemporaryPathFor(final);
  const fs::path two = store.TemporaryPathFor(final);
  EXPECT_NE(one, two);
  EXPECT_EQ(one.parent_path(), store.Folder());
  EXPECT_TRUE(one.filename().string().starts_with("."));
  EXPECT_FALSE(IsSafeMediaName(one.filename().string()));
}

TEST_F(MediaStoreTest, PruneRemovesWhatNoCampaignNames) {
  const AdsCampaign kept = Campaign("c1", 1, {Element("4", "a.png"), Element("6", "b.mp4")});
  const AdsCampaign dropped = Campaign("c2", 1, {Element("4", "a.png")});
  std::string error;
  for (const AdsCampaign* campaign : {&kept, &dropped}) {
    for (const AdsElement& element : campaign->arrImages)
      ASSERT_TRUE(Download(*campaign, element, 10, error));
  }
  WriteFile(store.TemporaryPathFor(*store.PathFor(kept, kept.arrImages[0])), 10);
  WriteFile(store.Folder() / "stray.bin", 10);
  fs::create_directory(store.Folder() / "sub");
  WriteFile(store.Folder() / "sub" / "inner.bin", 1);

  store.Prune(AdsCampaignCollection{});
  EXPECT_EQ(FilesIn(store.Folder()).size(), 6u) << "a collection without a result prunes nothing";

  AdsCampaignCollection current;
  current.result = {kept};
  store.Prune(current);
  EXPECT_TRUE(store.IsCampaignCached(kept));
  EXPECT_FALSE(store.Has(dropped, dropped.arrImages[0]));
  EXPECT_EQ(FilesIn(store.Folder()),
            (std::set<std::string>{store.PathFor(kept, kept.arrImages[0])->filename().string(),
                                   store.PathFor(kept, kept.arrImages[1])->filename().string(), "sub"}));
  EXPECT_TRUE(fs::exists(store.Folder() / "sub" / "inner.bin"));
}

TEST_F(MediaStoreTest, SymbolicLinksNeverLeadOutOfTheFolder) {
  const fs::path outside = data.path() / "outside";
  fs::create_directory(outside);
  WriteFile(outside / "player.txt", 4);
  const AdsCampaign campaign = Campaign("c1", 1, {Element("4", "a.png")});
  const fs::path final = *store.PathFor(campaign, campaign.arrImages[0]);
  // A link in an element's place is no cached file, and Prune removes other links themselves only.
  fs::create_symlink(outside / "player.txt", final);
  fs::create_directory_symlink(outside, store.Folder() / "into_outside");
  EXPECT_FALSE(store.Has(campaign, campaign.arrImages[0]));
  AdsCampaignCollection current;
  current.result = {campaign};
  store.Prune(current);
  EXPECT_FALSE(fs::exists(fs::symlink_status(store.Folder() / "into_outside")));
  EXPECT_EQ(ReadFile(outside / "player.txt"), "mmmm");

  // A download replaces the link, not what it points to.
  std::string error;
  ASSERT_TRUE(Download(campaign, campaign.arrImages[0], 9, error)) << error;
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(final)));
  EXPECT_EQ(ReadFile(outside / "player.txt"), "mmmm");

  // A media folder that is itself a link is neither prepared, nor pruned, nor written through.
  TempDir other;
  fs::create_directory_symlink(outside, other.path() / MediaStore::kFolderName);
  const MediaStore linked(other.path(), store.Limits());
  engine::log::Capture log;
  EXPECT_FALSE(linked.Prepare());
  linked.Prune(current);
  const fs::path temporary = outside / ".a.part";
  WriteFile(temporary, 1);
  const fs::path linkedTemporary = linked.Folder() / ".a.part";
  EXPECT_FALSE(linked.Commit(linkedTemporary, *linked.PathFor(campaign, campaign.arrImages[0]),
                             campaign.arrImages[0], error));
  EXPECT_EQ(FilesIn(outside), (std::set<std::string>{"player.txt", ".a.part"}));
}

TEST(MediaStorePrepare, MakesAPrivateFolderAndRefusesAFileInItsPlace) {
  TempDir data;
  const MediaStore store(data.path(), MediaLimits{});
  ASSERT_TRUE(store.Prepare());
  EXPECT_TRUE(store.Prepare()) << "an existing folder is fine";
  EXPECT_EQ(fs::status(store.Folder()).permissions() & fs::perms::all, fs::perms::owner_all);
  TempDir taken;
  WriteFile(taken.path() / MediaStore::kFolderName, 1);
  engine::log::Capture log;
  EXPECT_FALSE(MediaStore(taken.path(), MediaLimits{}).Prepare());
  EXPECT_TRUE(log.Contains("[error] The in-house media folder"));
}

}  // namespace
}  // namespace brimlo
