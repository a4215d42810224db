/*
 * Runs the in-house ads client against a test server and checks what it downloads, keeps on disk,
 * offers, shows and reports. A test sets the server's answers, starts the splash scene and waits
 * for Settle; RunAgain then starts another run over the same folder, which is how caching between
 * runs is seen. The evidence is request counts on the server, bytes on disk and views found by
 * name in the runtime. Served supplies a well-behaved campaign for the ordinary cases, while
 * Hostile describes one bad answer per row, played in a fixture of its own.
 */
#include "game/ads/inhouse/qivo_ads_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/log.h"
#include "game/ads/inhouse/campaign_list.h"
#include "game/ads/inhouse/inhouse_fixture.h"
#include "support/ui_driver.h"
#include "test_doubles/test_media.h"

namespace brimlo {
namespace {

using doubles::Misbehaviour;
using testing::InHouseFixture;
namespace fs = std::filesystem;

// The name travels to the client apart from the path, so a test can give an ordinary download an
// awkward file name. The type is the string that GetAdsElementWithType is later asked for.
struct Media {
  std::string type;
  std::string name;
  std::string path;  // on the server
};

nlohmann::json Campaign(const std::string& id, int64_t time, const std::vector<Media>& media,
                        const std::string& base) {
  nlohmann::json elements = nlohmann::json::array();
  for (const Media& m : media)
    elements.push_back(
        {{"type", m.type}, {"url", base + m.path}, {"name", m.name}, {"targetUrl", ""}, {"id", ""}});
  return {{"id", id},
          {"pknId", "pkg." + id},
          {"targetUrl", "https://example.com/" + id},
          {"arrImages", elements},
          {"time", time}};
}

// Wraps the campaigns as the server answers them, with code 0 and the array under "result". The
// tests for bad answers write their body by hand instead, since this helper cannot leave "result"
// out or cut it short.
std::string List(const std::vector<nlohmann::json>& campaigns) {
  return nlohmann::json{{"code", 0}, {"result", campaigns}}.dump();
}

// Binary mode keeps line-end translation from altering the bytes that are compared. A file that
// cannot be opened reads as an empty string instead of raising an error.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A server with one campaign of a portrait video, a portrait image and an icon.
struct Served : InHouseFixture {
  std::string video = doubles::EncodeTestVideo(90, 160, 12, 12, false);
  std::string image = doubles::EncodeTestPng(90, 160, 0xff3366ffu);
  std::string icon = doubles::EncodeTestPng(32, 32, 0x33ff66ffu);
  std::vector<Media> media{{"6", "promo.mp4", "/m/promo.mp4"},
                           {"4", "promo.png", "/m/promo.png"},
                           {"1", "icon.png", "/m/icon.png"}};

  // The base class and the members above are built before this body runs, so the server and the
  // encoded media already exist. The list comes last because it names the three files served
  // before it.
  Served() {
    server.Serve("/m/promo.mp4", video, "video/mp4");
    server.Serve("/m/promo.png", image, "image/png");
    server.Serve("/m/icon.png", icon, "image/png");
    SetList(1);
  }
  // Campaign id and media stay the same from call to call, so when a test passes another time, a
  // new download can be put down to the time alone.
  void SetList(int64_t time) {
    server.SetCampaignList(List({Campaign("c1", time, media, server.BaseUrl())}));
  }
  // One complete download of the campaign adds 3 to this sum, one request for each file.
  int MediaRequests() const {
    return server.Requests("/m/promo.mp4") + server.Requests("/m/promo.png") + server.Requests("/m/icon.png");
  }
};

TEST(QivoAdsController, FetchesTheListCachesItsMediaAndOffersThem) {
  Served f;
  f.StartSplash();
  ASSERT_TRUE(f.Settle());
  // Comparing the whole vector also proves that the list was asked for just once.
  EXPECT_EQ(f.server.ListQueries(),
            std::vector<std::string>{std::string("appId=") + testing::kTestAppKey + "&os=2"});
  QivoAdsController& client = *f.Client();
  EXPECT_TRUE(client.Online());
  ASSERT_TRUE(client.campaigns().result);
  EXPECT_EQ(client.campaigns().result->size(), 1u);
  const std::vector<AdsElement> videos = client.GetAdsElementWithType("6");
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos[0].id, "c1");
  EXPECT_EQ(videos[0].targetUrl, "https://example.com/c1");
  // Compares content and not just presence, so a cut or mixed-up download would fail here.
  EXPECT_EQ(ReadBytes(videos[0].file), f.video);
  EXPECT_EQ(videos[0].file.parent_path(), f.MediaFolder());
  EXPECT_TRUE(client.IsVideoRewardAdsReady());
  EXPECT_TRUE(client.IsInterstitialAdsReady());
  EXPECT_EQ(client.GetAdsElementWithType("1").size(), 1u);
  // The list is cached for the next run.
  const AdsCampaignCollection cached = LoadCampaignCache(f.dir.path() / kCampaignCacheFileName);
  ASSERT_TRUE(cached.result);
  EXPECT_EQ(cached.result->front().id, "c1");
}

// Four runs over one folder, with the running total of media requests going 3, 3, 6, 9. The
// campaign is fetched as a whole: one lost file costs three requests, not one.
TEST(QivoAdsController, DownloadsACampaignAgainOnlyWhenItChangedOrLostAFile) {
  Served f;
  f.StartSplash();
  ASSERT_TRUE(f.Settle());
  EXPECT_EQ(f.MediaRequests(), 3);

  ASSERT_TRUE(f.RunAgain());  // the same id and time: nothing downloaded
  EXPECT_EQ(f.MediaRequests(), 3);

  // The list still has the same id and time, so the missing file is the one reason left to
  // download again. The call to at(0) throws if the image is not offered, so nothing else can be
  // removed by mistake.
  fs::remove(f.Client()->GetAdsElementWithType("4").at(0).file);
  ASSERT_TRUE(f.RunAgain());  // one of three files missing: all three again
  EXPECT_EQ(f.MediaRequests(), 6);

  f.SetList(2);  // a new time: all of it again, and the old copies go
  ASSERT_TRUE(f.RunAgain());
  EXPECT_EQ(f.MediaRequests(), 9);
  int files = 0;
  // Three files and not six: the copies from the earlier time must be gone once the new ones are
  // in place.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(f.MediaFolder())) ++files;
  EXPECT_EQ(files, 3);
}

TEST(QivoAdsController, AnAnswerWithoutResultOrAnErrorKeepsTheCachedList) {
  Served f;
  f.StartSplash();
  ASSERT_TRUE(f.Settle());
  const fs::path cache = f.dir.path() / kCampaignCacheFileName;
  const std::string before = ReadBytes(cache);
  // Three ways to fail: valid JSON without a result, an error status, and JSON cut off in the
  // middle under status 200. The cache file must stay the same byte for byte, and its video must
  // still be on offer.
  for (const auto& [body, status] : std::vector<std::pair<std::string, int>>{
           {R"({"code": 3})", 200}, {"oops", 500}, {R"({"code": 0, "result": [)", 200}}) {
    f.server.SetCampaignList(body, status);
    ASSERT_TRUE(f.RunAgain());
    EXPECT_EQ(ReadBytes(cache), before) << body;
    EXPECT_TRUE(f.Client()->IsVideoRewardAdsReady()) << body;
  }
}

TEST(QivoAdsController, StatusReportsAreJsonPostsInTheirKeyOrder) {
  Served f;
  f.StartSplash();
  ASSERT_TRUE(f.Settle());
  f.Client()->UpdateAdsCampaign("c1", QivoAdsController::kActFollowed, 6);
  // The report arrives some time after the call, so each round gives the game one frame and the
  // server a real millisecond. The loop ends at the first report or after 3000 rounds, and the
  // assertion below then tells the two apart.
  for (int i = 0; i < 3000 && f.server.Updates().empty(); ++i) {
    f.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(f.server.Updates().size(), 1u);
  const doubles::ReceivedUpdate update = f.server.Updates()[0];
  EXPECT_EQ(update.contentType, "application/json");
  // The ordered type keeps the keys as they stand in the body. The plain json type sorts them,
  // which would make the order check meaningless.
  const nlohmann::ordered_json body = nlohmann::ordered_json::parse(update.body);
  std::vector<std::string> keys;
  for (const auto& [key, value] : body.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"appId", "deviceId", "campId", "os", "act", "type"}));
  EXPECT_EQ(body["appId"], testing::kTestAppKey);
  EXPECT_EQ(body["campId"], "c1");
  EXPECT_EQ(body["os"], 2);
  EXPECT_EQ(body["act"], 2);
  EXPECT_EQ(body["type"], 6);
  // The value of the device id is left open here; just its length of 32 characters is checked.
  EXPECT_EQ(body["deviceId"].get<std::string>().size(), 32u);
}

TEST(QivoAdsController, TheAppKeyNeverReachesTheLog) {
  // Declared before the fixture so that lines logged during its construction and start-up are
  // captured too.
  engine::log::Capture log;
  Served f;
  f.server.Misbehave("/m/promo.png", Misbehaviour::RedirectToPlainHttp);
  f.StartSplash();
  ASSERT_TRUE(f.Settle());
  // The list request carries the app key in its query, so logging the address of this failed
  // request would give the key away.
  f.server.SetCampaignList("garbage", 503);
  ASSERT_TRUE(f.RunAgain());
  for (const std::string& line : log.Lines())
    EXPECT_EQ(line.find(testing::kTestAppKey), std::string::npos) << line;
}

TEST(QivoAdsController, OfflineOneCachedVideoShowsOncePerRun) {
  Served f;
  f.StartSplash();
  ASSERT_TRUE(f.Settle());
  // A fragment that starts with a comma, because it is joined to settings that come before it. It
  // applies from the next run on, after the first has filled the cache online.
  f.extraSettings = R"(, "crossPromoOffline": true)";
  ASSERT_TRUE(f.RunAgain());
  QivoAdsController& client = *f.Client();
  EXPECT_FALSE(client.Online());
  // The one query counted is the online run's; the offline run must add none.
  EXPECT_EQ(f.server.ListQueries().size(), 1u) << "offline fetches nothing";
  ASSERT_TRUE(client.IsVideoRewardAdsReady());
  client.ShowVideoAds({}, {});
  f.Frames(1);
  EXPECT_TRUE(f.runtime->FindObject("QivoVideoAdsPortrait"));
  EXPECT_FALSE(client.IsVideoRewardAdsReady());
  EXPECT_FALSE(client.canShowRewardOffline());
  ASSERT_TRUE(f.RunAgain());  // a new run may show one again
  EXPECT_TRUE(f.Client()->IsVideoRewardAdsReady());
}

TEST(QivoAdsController, OnlyPortraitImagesCachedAlwaysUseThePortraitView) {
  Served f;
  f.StartSplash();
  ASSERT_TRUE(f.Settle());
  // Repeated because one round could pass by luck if the orientation were drawn at random. With no
  // landscape image cached, the landscape view must not turn up in any of the five.
  for (int i = 0; i < 5; ++i) {
    f.Client()->ShowInterstitial();
    f.Frames(1);
    EXPECT_TRUE(f.runtime->FindObject("QivoInterstitialAdsPortrait"));
    EXPECT_FALSE(f.runtime->FindObject("QivoInterstitialAdsLandscape"));
    testing::UiDriver ui(*f.runtime);
    ASSERT_TRUE(ui.Press("btnCloseQivo"));
    // Lets the closed view go before the next round, which looks its views up by name again.
    f.Frames(2);
  }
}

// With the network filling nothing, the ads controller's rewarded video is the in-house one: it pays
// once its close control is pressed after the countdown.
TEST(QivoAdsController, TheAdsControllerServesItsVideoWhenTheNetworkHasNone) {
  Served f;
  f.StartSplash();
  ASSERT_TRUE(f.Settle());
  ASSERT_TRUE(AdsController::Instance(*f.runtime).IsRewardVideoAdsReady());
  int rewards = 0;
  AdsController::Instance(*f.runtime).ShowVideoReward([&] { ++rewards; });
  f.Frames(1);
  ASSERT_TRUE(f.runtime->FindObject("QivoVideoAdsPortrait"));
  EXPECT_EQ(f.runtime->Time().timeScale, 0);
  testing::UiDriver ui(*f.runtime);
  // 480 frames are eight seconds at sixty frames a second, one more than the seven the view counts
  // down. The game's time scale is 0 meanwhile, so the countdown cannot depend on game time.
  f.Frames(60 * 8);
  ASSERT_TRUE(ui.Press("btnCloseQivo"));
  f.Frames(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(f.runtime->Time().timeScale, 1);
  EXPECT_FALSE(f.runtime->FindObject("QivoVideoAdsPortrait"));
}

// What a hostile server may try: each leaves the player's files as they were, shows nothing
// half-written and lets the game play on.
struct Hostile {
  // The defaults describe the commonest row: a bad name or body, no misbehaviour, the list built
  // from the media, and nothing left to show.
  Hostile(const char* what, std::vector<Media> media, Misbehaviour misbehaviour = Misbehaviour::None,
          std::string list = "", bool selectable = false)
      : what(what),
        media(std::move(media)),
        misbehaviour(misbehaviour),
        list(std::move(list)),
        selectable(selectable) {}
  const char* what;
  // Left empty in the rows that send a raw list, since nothing is built from it there.
  std::vector<Media> media;
  Misbehaviour misbehaviour;
  std::string list;  // replaces the list when set
  bool selectable;   // whether the element may still show
};

// Whether a file outside the media folder holds the server's bytes.
bool ServedBytesOutsideTheMediaFolder(const InHouseFixture& f, const std::string& served) {
  for (const auto& entry : fs::recursive_directory_iterator(f.dir.path())) {
    // Only files lying directly in the media folder are skipped. One in a folder below it has
    // another parent and is searched like the rest.
    if (!entry.is_regular_file() || entry.path().parent_path() == f.MediaFolder()) continue;
    // The served run counts wherever it stands in a file, so bytes added to an existing file are
    // found as well as a file replaced outright.
    if (ReadBytes(entry.path()).find(served) != std::string::npos) return true;
  }
  return false;
}

TEST(QivoAdsController, AHostileServerNeverTouchesThePlayersFiles) {
  // The rows that borrow the name of a store file are marked selectable because they are plain
  // file names: the download may land in the media folder, as long as the file of that name
  // elsewhere keeps its content. Names with a folder step, a leading dot or 300 characters must
  // give no element at all.
  const std::vector<Hostile> cases = {
      {"a parent-folder step", {{"4", "../prefs.db", "/m/x"}}},
      {"a folder", {{"4", "a/b", "/m/x"}}},
      {"a hidden name", {{"4", ".hidden", "/m/x"}}},
      {"a long name", {{"4", std::string(300, 'n'), "/m/x"}}},
      {"the preference store's name", {{"4", "prefs.db", "/m/x"}}, Misbehaviour::None, "", true},
      {"the store's journal", {{"4", "prefs.db-wal", "/m/x"}}, Misbehaviour::None, "", true},
      {"the ads data's name", {{"4", "ads_data.dat", "/m/x"}}, Misbehaviour::None, "", true},
      {"a body over the cap", {{"4", "big.png", "/m/big"}}},
      {"a body that never ends", {{"4", "i.png", "/m/x"}}, Misbehaviour::NeverEnds},
      {"a body cut halfway", {{"6", "v.mp4", "/m/x"}}, Misbehaviour::CutHalfway},
      {"a redirect loop", {{"4", "i.png", "/m/x"}}, Misbehaviour::RedirectLoop},
      {"a redirect to a file", {{"4", "i.png", "/m/x"}}, Misbehaviour::RedirectToFile},
      {"a redirect to plain http", {{"4", "i.png", "/m/x"}}, Misbehaviour::RedirectToPlainHttp},
      {"garbage", {}, Misbehaviour::None, "{\"result\": [ {\"id\": 7, "},
      {"deep nesting", {}, Misbehaviour::None, std::string(5000, '[') + std::string(5000, ']')},
  };
  // 3000 bytes stay under the image cap of 4096 set below, so a row using /m/x is not refused for
  // its size. The 5000 bytes of /m/big do go over it.
  const std::string served(3000, 'x');
  for (const Hostile& c : cases) {
    // A new fixture for each row, so that files left by one cannot affect the next.
    InHouseFixture f(R"(, "crossPromoImageBytes": 4096)");
    f.server.Serve("/m/x", served, "application/octet-stream");
    f.server.Serve("/m/big", std::string(5000, 'x'), "image/png");
    f.server.Misbehave("/m/x", c.misbehaviour);
    // A raw list wins over the row's media; otherwise the media are wrapped in one campaign.
    f.server.SetCampaignList(c.list.empty() ? List({Campaign("h", 1, c.media, f.server.BaseUrl())}) : c.list);
    f.StartSplash();
    ASSERT_TRUE(f.Settle()) << c.what;
    EXPECT_FALSE(ServedBytesOutsideTheMediaFolder(f, served)) << c.what;
    const size_t shown =
        f.Client()->GetAdsElementWithType("4").size() + f.Client()->GetAdsElementWithType("6").size();
    EXPECT_EQ(shown, c.selectable ? 1u : 0u) << c.what;
    // The folder may not exist when nothing was accepted, and iterating over a missing one would
    // throw.
    if (fs::exists(f.MediaFolder())) {
      for (const auto& entry : fs::directory_iterator(f.MediaFolder()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << c.what << ": a partial download is left";
    }
    f.Frames(60);  // the game plays on
  }
}

}  // namespace
}  // namespace brimlo
