#include "game/ads/inhouse/campaign_list.h"

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/json_record.h"
#include "engine/platform/log.h"
#include "game/ads/string_record_file.h"

namespace brimlo {
namespace {

using engine::json::Value;

// A list is five levels deep (answer, result, campaign, arrImages, element); anything much deeper is
// no campaign list.
const engine::json::InputLimits kListLimits{.maxBytes = kMaxCampaignListBytes, .maxDepth = 16};

// The answer's status code, read as a record so that a code of the wrong type only keeps 0.
struct ListCode {
  int32_t code = 0;
  template <class V>
  void Fields(V& v) {
    v("code", code);
  }
};

// A campaign whose own fields do not all read is left out whole: a campaign without its id or time
// cannot be told from another. Of its elements only the damaged ones are left out.
std::optional<AdsCampaign> ReadCampaign(const Value& value, std::size_t index) {
  AdsCampaign campaign;
  const auto unread = engine::json::ReadRecordFieldByField(value, campaign);
  if (!unread) {
    engine::log::Warning("Campaign list: campaign {} is no object; it is left out", index);
    return std::nullopt;
  }
  const auto ownField = std::ranges::find_if(unread->begin(), unread->end(), [](const std::string& path) {
    return !path.starts_with("arrImages[");
  });
  if (ownField != unread->end()) {
    engine::log::Warning("Campaign list: campaign {} has an unreadable '{}'; it is left out", index,
                         *ownField);
    return std::nullopt;
  }
  if (!unread->empty())
    engine::log::Warning("Campaign list: campaign {} keeps {} of its {} media, the others are unreadable",
                         index, campaign.arrImages.size(), campaign.arrImages.size() + unread->size());
  return campaign;
}

}  // namespace

CampaignListRead ParseCampaignList(std::string_view json) {
  engine::json::ParseResult parsed = engine::json::ParseExplained(json, kListLimits);
  if (!parsed.value) return {std::nullopt, std::move(parsed.error)};
  const Value& answer = *parsed.value;
  if (!answer.is_object())
    return {std::nullopt, fmt::format("it is a JSON {}, not an object", answer.type_name())};

  AdsCampaignCollection collection;
  ListCode code;
  engine::json::ReadRecordFieldByField(answer, code);
  collection.code = code.code;

  const Value* result = engine::json::FindKey(answer, "result");
  if (result == nullptr || result->is_null()) return {std::move(collection), {}};
  if (!result->is_array())
    return {std::nullopt,
            fmt::format("its result is a JSON {}, not a list of campaigns", result->type_name())};
  collection.result.emplace();
  for (std::size_t i = 0; i < result->size(); ++i) {
    if (auto campaign = ReadCampaign((*result)[i], i)) collection.result->push_back(std::move(*campaign));
  }
  return {std::move(collection), {}};
}

std::string FormatCampaignList(const AdsCampaignCollection& collection) {
  Value answer = Value::object();
  answer["code"] = collection.code;
  if (collection.result) {
    Value campaigns = Value::array();
    for (const AdsCampaign& campaign : *collection.result)
      campaigns.push_back(engine::json::ToJson(campaign));
    answer["result"] = std::move(campaigns);
  }
  return answer.dump(-1, ' ', false, Value::error_handler_t::replace);
}

AdsCampaignCollection LoadCampaignCache(const std::filesystem::path& file) {
  std::error_code missing;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing))) return {};
  DecodedStringRecord record = ReadStringRecordFile(file, kListLimits.maxBytes);
  if (!record.text) {
    engine::log::Error("The in-house campaign cache {} cannot be read ({}); no campaign is cached",
                       file.string(), record.error);
    return {};
  }
  CampaignListRead read = ParseCampaignList(*record.text);
  if (!read.collection) {
    engine::log::Error("The in-house campaign cache {} holds no campaign list ({}); no campaign is cached",
                       file.string(), read.error);
    return {};
  }
  return std::move(*read.collection);
}

bool SaveCampaignCache(const std::filesystem::path& file, const AdsCampaignCollection& collection,
                       std::string& error) {
  const std::string text = FormatCampaignList(collection);
  // Elements written with all their keys can outgrow the answer they were read from; a cache that
  // could not be read back is not written.
  if (text.size() > kListLimits.maxBytes) {
    error = fmt::format("the campaign list takes {} bytes, more than the {} a cache may hold", text.size(),
                        kListLimits.maxBytes);
    return false;
  }
  return WriteStringRecordFile(file, text, error);
}

}  // namespace brimlo
