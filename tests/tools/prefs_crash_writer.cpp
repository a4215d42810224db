// Writes the preference store in a loop until killed, for the crash-safety test: each write stores
// a progress record under "PP_PLAYER_DATA" whose "level" goes up by one, and once it has committed,
// the level is printed on its own line. It picks up from the stored level, and stops by itself after
// a while in case no one kills it.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/json_record.h"
#include "engine/platform/preference_store.h"

namespace {

struct Booster {
  int32_t id = 0;
  int32_t qty = 0;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("qty", qty);
  }
};

// About the size and shape of a player record.
struct Progress {
  int32_t level = 0;
  int32_t gold = 0;
  int32_t star = 0;
  std::vector<Booster> boosterDatas;
  int32_t winCount = 0;
  bool music = true;
  bool vibrate = true;
  double coinFreeTimestamp = 0;
  std::string note;
  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("gold", gold);
    v("star", star);
    v("boosterDatas", boosterDatas);
    v("winCount", winCount);
    v("music", music);
    v("vibrate", vibrate);
    v("coinFreeTimestamp", coinFreeTimestamp);
    v("note", note);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prefs_crash_writer DBFILE\n");
    return 2;
  }
  auto store = engine::PreferenceStore::Open(argv[1]);
  if (store->InMemory()) return 1;
  Progress progress;
  if (store->HasKey("PP_PLAYER_DATA") &&
      !engine::json::ReadRecord(store->GetString("PP_PLAYER_DATA", ""), progress)) {
    return 1;
  }
  progress.note = std::string(200, 'n');
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    ++progress.level;
    progress.gold = progress.level * 25;
    progress.star = progress.level % 7;
    progress.winCount = progress.level;
    progress.coinFreeTimestamp = 1.7e9 + progress.level * 0.25;
    progress.boosterDatas = {{1, progress.level % 5}, {2, 3}, {3, progress.level % 11}};
    if (!store->SetString("PP_PLAYER_DATA", engine::json::WriteRecord(progress))) return 1;
    std::printf("%d\n", progress.level);
    std::fflush(stdout);
  }
  return 0;
}
