/*
 * Checks how the controller limits ad shows under one name. A recorded show raises a count and
 * sets a UTC time stamp, and later answers are worked out from these two against the fixture's
 * manual clock. The tests use no providers and call OnWatchAdsCompleted directly, so only the
 * record keeping is at work. Where a test needs a prepared record, it writes the file first and
 * then calls Start, so that a new controller reads it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ads/ads_fixture.h"
#include "game/ads/binary_string_record.h"

namespace brimlo {
namespace {

using testing::AdsFixture;

// 2026-01-01 00:00:00 UTC, the manual clock's start, in seconds since 2000-01-01 UTC.
constexpr double kShowTime = 820540800.0;

TEST(AdsQuota, OneShowUsesTheQuotaUntilTheCountingPeriodEnds) {
  AdsFixture f(0);
  f.clock->SetUtcOffset(7 * 3600);  // the stamp is UTC whatever the local zone
  AdsController& ads = f.Ads();
  EXPECT_TRUE(ads.CanShowAds("default"));
  ads.OnWatchAdsCompleted("default");
  EXPECT_EQ(f.AdsFileBytes(),
            EncodeBinaryStringRecord(
                R"({"adsCollection":[{"adsName":"default","adsCount":1,"adsTimeStamp":820540800.0}]})"));
  EXPECT_FALSE(ads.CanShowAds("default"));
  // One second past the 1800 s cooldown, so only the used quota can still refuse the show.
  f.clock->Advance(1801);
  EXPECT_FALSE(ads.CanShowAds("default")) << "the cooldown is over but the quota of 1 is used";
  // Brings the total to 64801 s since the show, one second past 18 hours (64800 s).
  f.clock->Advance(64801 - 1801);
  EXPECT_TRUE(ads.CanShowAds("default"));
  // Nothing but CanShowAds was called on the controller since the show, so the query itself puts
  // the count back to 0.
  EXPECT_EQ(ads.adsDataCollection().adsCollection[0].adsCount, 0);
  const std::string stored = f.AdsFileBytes();
  EXPECT_NE(stored.find(R"("adsCount":1)"), std::string::npos) << "the reset stays in memory";
}

TEST(AdsQuota, CooldownLeftIsTruncatedAndNeverBelowOne) {
  struct Case {
    double afterShow;
    int minutes;
    int seconds;
  };
  // After 600.5 s, 1199.5 s are left, which gives 1199 whole seconds and 19 whole minutes. After
  // 1799.5 s the half second left would truncate to 0 and is raised to 1.
  for (const Case& c :
       {Case{0, 30, 1800}, Case{600.5, 19, 1199}, Case{1799.5, 1, 1}, Case{1800, 1, 1}, Case{90000, 1, 1}}) {
    AdsFixture f(0);
    f.Ads().OnWatchAdsCompleted("default");
    f.clock->Advance(c.afterShow);
    EXPECT_EQ(f.Ads().GetAdsCooldown("default"), c.minutes) << c.afterShow;
    EXPECT_EQ(f.Ads().GetAdsCooldownSecond("default"), c.seconds) << c.afterShow;
  }
}

TEST(AdsQuota, ATimeStampInTheFutureCountsAsAShowNow) {
  // An hour ahead, as after the clock was turned back, and far ahead, as in a damaged file.
  for (const char* stamp : {"820544400.0", "1e300"}) {
    AdsFixture f(0);
    f.WriteAdsFile(EncodeBinaryStringRecord(R"({"adsCollection":[{"adsName":"default","adsCount":2147483647,)"
                                            R"("adsTimeStamp":)" +
                                            std::string(stamp) + "}]}"));
    // The constructor's run began before this file was written, so a second run on the same folder
    // has to load it.
    f.Start(0, 2);
    AdsController& ads = f.Ads();
    EXPECT_EQ(ads.GetAdsCooldown("default"), 30) << stamp;
    EXPECT_EQ(ads.GetAdsCooldownSecond("default"), 1800) << stamp;
    EXPECT_FALSE(ads.CanShowAds("default")) << stamp;
    f.clock->Advance(600);
    // 1800 - 600 = 1200. The stamp is replaced by the present moment once and then kept; if each
    // query did it anew, 1800 s would still be left.
    EXPECT_EQ(ads.GetAdsCooldownSecond("default"), 1200) << stamp;
    f.clock->Advance(64801 - 600);
    EXPECT_TRUE(ads.CanShowAds("default")) << "the counting period ends 18 hours from now: " << stamp;
  }
}

TEST(AdsQuota, TheCountStopsAtTheLargestInt32) {
  AdsFixture f(0);
  f.WriteAdsFile(EncodeBinaryStringRecord(
      R"({"adsCollection":[{"adsName":"default","adsCount":2147483647,"adsTimeStamp":0.0}]})"));
  f.Start(0, 2);
  // The show adds to the stored count although a stamp of 0 is long past, since no CanShowAds call
  // came first to reset it. One more than 2147483647 would overflow an int32.
  f.Ads().OnWatchAdsCompleted("default");
  EXPECT_EQ(f.Ads().adsDataCollection().adsCollection[0].adsCount, 2147483647);
  EXPECT_EQ(f.Ads().adsDataCollection().adsCollection[0].adsTimeStamp, kShowTime);
}

TEST(AdsQuota, ANameWithoutARecordAnswersFromAThrowawayRecord) {
  AdsFixture f(0);
  AdsController& ads = f.Ads();
  ads.OnWatchAdsCompleted("default");
  EXPECT_TRUE(ads.CanShowAds("rewarded")) << "never shown";
  EXPECT_EQ(ads.GetAdsCooldownSecond("rewarded"), 1);
  ads.OnWatchAdsCompleted("rewarded");
  EXPECT_TRUE(ads.CanShowAds("rewarded")) << "what is recorded on it is lost";
  // Neither the queries nor the recorded show added an entry for the unknown name.
  ASSERT_EQ(ads.adsDataCollection().adsCollection.size(), 1u);
  EXPECT_EQ(ads.adsDataCollection().adsCollection[0].adsCount, 1);
}

TEST(AdsQuota, ResetAdsCountChangesTheRecordInMemoryOnly) {
  AdsFixture f(0);
  AdsController& ads = f.Ads();
  ads.OnWatchAdsCompleted("default");
  const std::string stored = f.AdsFileBytes();
  ads.ResetAdsCount("default");
  // Past the cooldown the answer hangs on the count alone; without the reset, the first test gets
  // false at this same moment.
  f.clock->Advance(1801);
  EXPECT_TRUE(ads.CanShowAds("default"));
  EXPECT_EQ(f.AdsFileBytes(), stored);
}

TEST(AdsQuota, SettingsAndThresholdsHaveTheirFixedValues) {
  AdsFixture f(0);
  AdsController& ads = f.Ads();
  ASSERT_EQ(ads.adsSettings().size(), 1u);
  const AdsSetting unknown = ads.GetAdsSettingByName("Default");  // names match case-sensitively
  // A name that matches nothing gets the default setting, so the returned adsName can differ from
  // the one asked for.
  EXPECT_EQ(unknown.adsName, "default");
  EXPECT_EQ(unknown.adsQuota, 1);
  EXPECT_EQ(unknown.adsCooldown, 1800);
  EXPECT_EQ(ads.adsFullCondition().level, 13);
  EXPECT_EQ(ads.adsFullCondition().adsCooldown, 0);
  ads.SetAdsFullCooldown(45);
  EXPECT_EQ(ads.adsFullCondition().adsCooldown, 45);
  ads.LoadAdsData();
  EXPECT_EQ(ads.adsFullCondition().adsCooldown, 0) << "loading sets the built-in thresholds";
}

}  // namespace
}  // namespace brimlo
