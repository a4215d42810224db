#include <fmt/format.h>

#include "game/autoplay/invariants/invariant_checks.h"

namespace brimlo::InvariantChecks {
namespace {

std::string Places(const PlaySnapshot::Item& item) {
  return fmt::format("box list {}, tray list {}, pooled {}, active {}, touchable {}", item.boxEntries,
                     item.trayEntries, item.pooled, item.active, item.touchable);
}

}  // namespace

std::optional<std::string> ItemPlaces(const PlaySnapshot& state) {
  for (std::size_t i = 0; i < state.items.size(); ++i) {
    const PlaySnapshot::Item& item = state.items[i];
    // The magnet leaves the items it took in the box list, inactive; the list then speaks for nothing.
    const int box = item.active ? item.boxEntries : 0;
    // An item on its way into the tray is listed there; one on its way back to the box is in no list
    // and cannot be touched until it lands.
    const bool flying = item.active && box == 0 && item.trayEntries == 0 && !item.touchable;
    const int places = box + item.trayEntries + (item.pooled ? 1 : 0) + (flying ? 1 : 0);
    if (places == 1) continue;
    return fmt::format("item {} (kind {}) is in {} places: {}", i, item.id, places, Places(item));
  }
  return std::nullopt;
}

}  // namespace brimlo::InvariantChecks
