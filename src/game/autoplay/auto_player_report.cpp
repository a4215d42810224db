/*
 * Turns what the run has gathered into its JSON report. Accounts sums level records, opened
 * chests, shown packs, ads and record changes into one ledger per currency; Report lists the
 * levels, chests, claims, packs and ads in detail, adds the totals and the record at the start and
 * now, and embeds that ledger. Both only read state that play has filled before, so the result
 * covers what has been recorded at the moment of the call.
 */
#include <array>

#include "engine/scene/runtime.h"
#include "game/autoplay/auto_player.h"
#include "game/core/data_controller.h"

namespace brimlo {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kBoosters = RecordValues::kBoosterNames.size();

// Leaves out a booster whose amount is zero: amounts of 0, 2 and then zeros give an object with
// one key, and all zeros give an empty object.
Json BoostersJson(const std::array<int, kBoosters>& amounts) {
  Json json = Json::object();
  for (std::size_t id = 0; id < kBoosters; ++id)
    if (amounts[id] != 0) json[RecordValues::kBoosterNames[id]] = amounts[id];
  return json;
}

// Skips an id outside 0 to kBoosters - 1, which would index past the name table; no ids give an
// empty array rather than null.
Json BoosterNames(const std::vector<int>& ids) {
  Json names = Json::array();
  for (const int id : ids)
    if (id >= 0 && static_cast<std::size_t>(id) < kBoosters) names.push_back(RecordValues::kBoosterNames[id]);
  return names;
}

}  // namespace

Json AutoPlayer::Accounts() const {
  int wins = 0, levelStars = 0, chestStars = 0, chestGold = 0, kinds = 0;
  std::array<int, kBoosters> chestBoosters{};
  for (const LevelRecord& r : records_) {
    // Only won levels bring stars into this account, whereas the star total in Report adds those
    // of every record.
    if (r.result == "won") {
      ++wins;
      levelStars += r.stars;
    }
  }
  for (const MenuErrands::ChestOpened& chest : menu_.Chests()) {
    chestStars += chest.starsTaken;
    chestGold += chest.gold;
    for (std::size_t id = 0; id < kBoosters; ++id) chestBoosters[id] += chest.boosters[id];
  }
  for (const PackShown& pack : packs_) kinds += pack.kinds;
  int videoGold = 0, videoStars = 0;
  for (const AdWatching::AdSeen& ad : ads_.Ads()) {
    videoGold += ad.gold;
    videoStars += ad.star;
  }

  // Star chests cost stars, so their sum enters negated: two chests that took 10 each show as -20.
  // The continues and purchases already hold negative gold.
  Json accounts{{"level", {{"wins", wins}}},
                {"star", {{"levels", levelStars}, {"starChests", -chestStars}, {"videos", videoStars}}},
                {"gold",
                 {{"chests", chestGold},
                  {"freeCoins", changes_.freeCoins},
                  {"videos", videoGold},
                  {"continues", changes_.continues},
                  {"purchases", changes_.purchases}}}};
  // The booster id indexes all three arrays, so each must keep the order of kBoosterNames.
  for (std::size_t id = 0; id < kBoosters; ++id)
    accounts[RecordValues::kBoosterNames[id]] = {
        {"chests", chestBoosters[id]}, {"purchases", changes_.bought[id]}, {"used", changes_.used[id]}};
  accounts["objectUnlocked"] = {{"packs", kinds}};
  return accounts;
}

Json AutoPlayer::Report(double wallSeconds) const {
  Json levels = Json::array();
  int wins = 0, stars = 0, taps = 0;
  for (const LevelRecord& r : records_) {
    levels.push_back({{"level", r.index},
                      {"sets", r.sets},
                      {"timeLimit", r.timeLimit},
                      {"result", r.result},
                      {"stars", r.stars},
                      {"taps", r.taps},
                      {"secondsLeft", r.secondsLeft},
                      {"continues", r.continues},
                      {"boosters", BoosterNames(r.boostersTaken)}});
    wins += r.result == "won";
    stars += r.stars;
    taps += r.taps;
  }
  Json chests = Json::array();
  for (const MenuErrands::ChestOpened& c : menu_.Chests()) {
    Json chest{{"chest", c.levelChest ? "level" : "star"}, {"level", c.level}};
    // A level chest gets no starsTaken key at all, rather than a zero.
    if (!c.levelChest) chest["starsTaken"] = c.starsTaken;
    chest["gold"] = c.gold;
    chest["boosters"] = BoostersJson(c.boosters);
    chests.push_back(std::move(chest));
  }
  Json claims = Json::array();
  for (const MenuErrands::FreeCoins& c : menu_.Claims())
    claims.push_back({{"level", c.level}, {"gold", c.gold}});
  Json packs = Json::array();
  for (const PackShown& p : packs_) packs.push_back({{"level", p.level}, {"kinds", p.kinds}});

  DataController* data = DataController::Existing(GetRuntime());
  // Without a data controller the final record is null, just as the start is when none was noted.
  const Json now = data ? RecordValues::Of(data->GetPlayerData()).ToJson() : Json();
  const double frames = static_cast<double>(GetRuntime().Time().frameCount);
  // The frame rate is 0 when wallSeconds is not positive, which avoids dividing by zero; 6000
  // frames in 50 seconds give 120.
  Json report{{"levels", levels},
              {"chests", chests},
              {"freeCoins", claims},
              {"packs", packs},
              {"ads", ads_.ToJson()},
              {"totals",
               {{"played", records_.size()},
                {"wins", wins},
                {"stars", stars},
                {"taps", taps},
                {"chestsOpened", menu_.Chests().size()},
                {"freeCoinClaims", menu_.Claims().size()},
                {"frames", GetRuntime().Time().frameCount},
                {"wallSeconds", wallSeconds},
                {"framesPerSecond", wallSeconds > 0 ? frames / wallSeconds : 0.0}}},
              {"record", {{"start", start_ ? start_->ToJson() : Json()}, {"final", now}}},
              {"accounts", Accounts()}};
  if (chaos_) report["chaos"] = chaos_->ToJson();
  return report;
}

}  // namespace brimlo
