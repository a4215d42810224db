// The campaign server's answer on any text: it is read or refused with a reason, and what is read
// writes out as a list that reads back to the same one.
#include <string>

#include "fuzz_check.h"
#include "game/ads/inhouse/campaign_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace brimlo;
  const CampaignListRead read = ParseCampaignList(fuzz::AsText(data, size));
  if (!read.collection) {
    if (read.error.empty()) fuzz::Fail("a refused list gives no reason");
    return 0;
  }
  const std::string written = FormatCampaignList(*read.collection);
  // Media written with all their keys can outgrow the bound the reader keeps; the cache refuses those.
  if (written.size() > kMaxCampaignListBytes) return 0;
  const CampaignListRead again = ParseCampaignList(written);
  if (!again.collection) fuzz::Fail("a written campaign list does not read back: " + again.error);
  if (FormatCampaignList(*again.collection) != written)
    fuzz::Fail("a written campaign list reads back as another");
  return 0;
}
