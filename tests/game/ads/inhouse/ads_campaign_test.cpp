/*
 * Checks two small decisions on campaign data: whether a campaign is already known, and how the
 * type text of an element is read as a video flag and as a number.
 */
#include <gtest/gtest.h>

#include "game/ads/inhouse/ads_campaign.h"

namespace brimlo {
namespace {

AdsCampaign Campaign(const char* id, int64_t time) {
  AdsCampaign campaign;
  campaign.id = id;
  campaign.time = time;
  return campaign;
}

TEST(AdsCampaignCollection, ACampaignIsNewUnlessOneOfTheSameIdAndTimeIsKnown) {
  AdsCampaignCollection known;
  EXPECT_TRUE(known.IsCampaignNew(Campaign("a", 1))) << "no result";
  known.result.emplace();
  EXPECT_TRUE(known.IsCampaignNew(Campaign("a", 1))) << "an empty result";
  known.result = {Campaign("a", 1), Campaign("b", 2)};
  struct Case {
    const char* id;
    int64_t time;
    bool isNew;
  };
  // Id and time must match within the same campaign: "a" with time 2 is new although both values
  // occur in the list, in different campaigns.
  const Case cases[] = {
      {"a", 1, false}, {"b", 2, false}, {"a", 2, true}, {"b", 1, true},
      {"A", 1, true},  {"a ", 1, true}, {"c", 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(known.IsCampaignNew(Campaign(c.id, c.time)), c.isNew) << c.id << c.time;
}

TEST(AdsElement, KindsAsVideoAndAsNumber) {
  struct Case {
    const char* type;
    bool isVideo;
    int32_t number;
  };
  // "07" reads as the number 7 and still is no video, so the video test does not go by TypeNumber.
  // Text that is not accepted as a number, such as "6a" or "100", gives 0.
  const Case cases[] = {
      {"1", false, 1},  {"4", false, 4},   {"6", true, 6},   {"7", true, 7},
      {"07", false, 7}, {"99", false, 99}, {"", false, 0},   {"100", false, 0},
      {"-1", false, 0}, {" 6", false, 0},  {"6a", false, 0}, {"+5", false, 0},
  };
  for (const Case& c : cases) {
    AdsElement element;
    element.type = c.type;
    EXPECT_EQ(element.IsVideo(), c.isVideo) << '"' << c.type << '"';
    EXPECT_EQ(element.TypeNumber(), c.number) << '"' << c.type << '"';
  }
}

}  // namespace
}  // namespace brimlo
