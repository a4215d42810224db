#include <gtest/gtest.h>

#include <string>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "game/ads/inhouse/campaign_server_url.h"
#include "game/ads/inhouse/cross_promo_settings.h"

namespace brimlo {
namespace {

using Json = nlohmann::json;

CrossPromoSettings ReadWith(const Json& file) {
  engine::Settings settings;
  CrossPromoSettings::DeclareSettings(settings);
  EXPECT_EQ(settings.LoadText(file.dump(), "test settings"), "");
  return CrossPromoSettings::Read(settings);
}

TEST(CrossPromoSettings, DefaultsFetchNothing) {
  engine::log::Capture log;
  const CrossPromoSettings read = CrossPromoSettings::Read(engine::Settings{});
  EXPECT_EQ(read.server, "");
  EXPECT_TRUE(CrossPromoSettings::IsWellFormedAppKey(read.appKey));
  EXPECT_FALSE(read.Enabled());
  EXPECT_FALSE(read.offline);
  EXPECT_EQ(read.limits.maxImageBytes, 2u << 20);
  EXPECT_EQ(read.limits.maxVideoBytes, 20u << 20);
  EXPECT_EQ(read.limits.maxFolderBytes, 100u << 20);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(CrossPromoSettings, TakesOnlyServersOfAHostOverHttpsOrALoopbackHttp) {
  struct Case {
    const char* given;
    const char* taken;  // "" when refused
  };
  const Case cases[] = {
      {"https://campaigns.example.com", "https://campaigns.example.com"},
      {"https://campaigns.example.com/", "https://campaigns.example.com"},
      {"HTTPS://Campaigns.example.com:8443", "https://Campaigns.example.com:8443"},
      {"https://[2001:db8::1]:443", "https://[2001:db8::1]:443"},
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"http://127.12.0.9", "http://127.12.0.9"},
      {"http://localhost:5000/", "http://localhost:5000"},
      {"http://[::1]:5000", "http://[::1]:5000"},
      {"http://campaigns.example.com", ""},
      {"http://127.0.0.1.example.com", ""},
      {"http://128.0.0.1", ""},
      {"http://127.0.0.256", ""},
      {"http://localhost.example.com", ""},
      {"https://campaigns.example.com/api", ""},
      {"https://campaigns.example.com//", ""},
      {"https://campaigns.example.com?x=1", ""},
      {"https://campaigns.example.com#top", ""},
      {"https://user:secret@campaigns.example.com", ""},
      {"https://campaigns.example.com:0", ""},
      {"https://campaigns.example.com:65536", ""},
      {"https://campaigns.example.com:", ""},
      {"https://", ""},
      {"https://exa mple.com", ""},
      {"ftp://campaigns.example.com", ""},
      {"campaigns.example.com", ""},
      {"file:///etc/passwd", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CampaignServerBase(c.given).value_or(""), c.taken) << c.given;
    engine::log::Capture log;
    const CrossPromoSettings read = ReadWith({{CrossPromoSettings::kServer, c.given}});
    EXPECT_EQ(read.server, c.taken) << c.given;
    EXPECT_EQ(read.Enabled(), *c.taken != '\0') << c.given;
    if (*c.taken == '\0') {
      EXPECT_TRUE(log.Contains(CrossPromoSettings::kServer)) << c.given;
    }
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(c.given), std::string::npos) << line;
  }
}

TEST(CrossPromoSettings, AMalformedAppKeyIsRefusedWithoutBeingLogged) {
  EXPECT_TRUE(CrossPromoSettings::IsWellFormedAppKey("0123456789abcdef01234567"));
  for (const char* bad :
       {"", "0123456789abcdef0123456", "0123456789abcdef012345678", "0123456789ABCDEF01234567",
        "0123456789abcdef0123456g", "0123456789abcdef 1234567"}) {
    EXPECT_FALSE(CrossPromoSettings::IsWellFormedAppKey(bad)) << bad;
    engine::log::Capture log;
    const CrossPromoSettings read = ReadWith(
        {{CrossPromoSettings::kServer, "https://campaigns.example.com"}, {CrossPromoSettings::kAppKey, bad}});
    EXPECT_EQ(read.appKey, "") << bad;
    EXPECT_FALSE(read.Enabled()) << bad;
    EXPECT_TRUE(log.Contains(CrossPromoSettings::kAppKey)) << bad;
    if (*bad != '\0') {
      for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(bad), std::string::npos) << line;
    }
  }
  const CrossPromoSettings good = ReadWith({{CrossPromoSettings::kServer, "https://campaigns.example.com"},
                                            {CrossPromoSettings::kAppKey, "0123456789abcdef01234567"}});
  EXPECT_EQ(good.appKey, "0123456789abcdef01234567");
  EXPECT_TRUE(good.Enabled());
}

TEST(CrossPromoSettings, BoundsBelowOneByteKeepTheirDefaults) {
  engine::log::Capture log;
  const CrossPromoSettings read = ReadWith({{CrossPromoSettings::kImageBytes, 0},
                                            {CrossPromoSettings::kVideoBytes, 5000},
                                            {CrossPromoSettings::kFolderBytes, -3},
                                            {CrossPromoSettings::kOffline, true}});
  EXPECT_EQ(read.limits.maxImageBytes, 2u << 20);
  EXPECT_EQ(read.limits.maxVideoBytes, 5000u);
  EXPECT_EQ(read.limits.maxFolderBytes, 100u << 20);
  EXPECT_TRUE(read.offline);
  EXPECT_TRUE(log.Contains(CrossPromoSettings::kImageBytes));
  EXPECT_TRUE(log.Contains(CrossPromoSettings::kFolderBytes));
  EXPECT_FALSE(log.Contains(CrossPromoSettings::kVideoBytes));
}

}  // namespace
}  // namespace brimlo
