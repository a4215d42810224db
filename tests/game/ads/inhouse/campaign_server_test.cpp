#include "test_doubles/campaign_server.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/http_client.h"
#include "support/temp_dir.h"

namespace brimlo::doubles {
namespace {

engine::HttpOptions Quick() {
  engine::HttpOptions options;
  options.totalTimeoutSeconds = 0.5;
  options.httpsOnly = true;  // as the game asks; the double is on this device
  return options;
}

TEST(CampaignServer, AnswersTheListSetLastAndKeepsItsQueries) {
  CampaignServer server;
  const engine::HttpClient client(Quick());
  const std::string list = server.BaseUrl() + "/api/camp/get";
  EXPECT_EQ(client.Get(list + "?appId=a&os=2").status, 404) << "no list set yet";
  server.SetCampaignList(R"({"code":0,"result":[]})");
  EXPECT_EQ(client.Get(list + "?appId=b&os=2").body, R"({"code":0,"result":[]})");
  server.SetCampaignList("not json", 500);
  const engine::HttpResponse broken = client.Get(list);
  EXPECT_EQ(broken.status, 500);
  EXPECT_EQ(broken.body, "not json");
  EXPECT_EQ(server.ListQueries(), (std::vector<std::string>{"appId=a&os=2", "appId=b&os=2", ""}));
  EXPECT_EQ(server.Requests("/api/camp/get"), 3);
}

TEST(CampaignServer, ServesMediaAndKeepsStatusReports) {
  CampaignServer server;
  const engine::HttpClient client(Quick());
  const std::string url = server.Serve("/media/a.png", "picture", "image/png");
  EXPECT_EQ(url, server.BaseUrl() + "/media/a.png");
  EXPECT_EQ(client.Get(url).body, "picture");
  EXPECT_EQ(client.Get(server.BaseUrl() + "/media/b.png").status, 404);

  EXPECT_EQ(
      client
          .Post(server.BaseUrl() + "/api/camp/update", R"({"act":1})", {{"Content-Type", "application/json"}})
          .status,
      200);
  EXPECT_EQ(client.Post(server.BaseUrl() + "/api/camp/other", "x", {}).status, 404);
  const std::vector<ReceivedUpdate> updates = server.Updates();
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].contentType, "application/json");
  EXPECT_EQ(updates[0].body, R"({"act":1})");
  EXPECT_EQ(server.Requests("/media/a.png"), 1);
}

TEST(CampaignServer, EachMisbehaviourFailsADownloadAndLeavesNoFile) {
  CampaignServer server;
  testing::TempDir dir;
  const std::filesystem::path file = dir.path() / "a.mp4.part";
  const engine::HttpClient client(Quick());
  struct Case {
    Misbehaviour how;
    const char* error;  // a part of it
  } cases[] = {
      {Misbehaviour::NeverEnds, "Operation timed out"},
      {Misbehaviour::CutHalfway, "cut short: 500 of 1000 bytes"},
      {Misbehaviour::RedirectLoop, "more than 3 redirects"},
      {Misbehaviour::RedirectToFile, "a redirect to a file: address"},
      {Misbehaviour::RedirectToPlainHttp, "plain http to example.invalid"},
  };
  const std::string url = server.Serve("/media/a.mp4", std::string(1000, 'v'), "video/mp4");
  for (const Case& c : cases) {
    server.Misbehave("/media/a.mp4", c.how);
    const engine::HttpDownload download = client.Download(url, file);
    EXPECT_FALSE(download.Ok()) << c.error;
    EXPECT_NE(download.error.find(c.error), std::string::npos) << download.error;
    EXPECT_FALSE(std::filesystem::exists(file)) << c.error;
  }
  server.Misbehave("/media/a.mp4", Misbehaviour::None);
  EXPECT_TRUE(client.Download(url, file).Ok()) << "behaving again";
}

}  // namespace
}  // namespace brimlo::doubles
