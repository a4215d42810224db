#pragma once
#include <filesystem>
#include <memory>

#include "engine/platform/asset_reader.h"
#include "engine/platform/notification_service.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/settings.h"

namespace engine {

// What the game reads from the machine: its data folder, its settings, its preference store
// ("prefs.db" in the data folder), the local notifications, whose schedule that store keeps, and the
// files shipped with the game.
class PlatformServices {
 public:
  static constexpr const char* kPrefsFileName = "prefs.db";

  PlatformServices(std::filesystem::path dataFolder, Settings settings,
                   AssetReader assets = AssetReader::Shipped());

  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  const Settings& GetSettings() const { return settings_; }
  PreferenceStore& Prefs() { return *prefs_; }
  const PreferenceStore& Prefs() const { return *prefs_; }
  std::filesystem::path PrefsFile() const { return dataFolder_ / kPrefsFileName; }
  NotificationService& Notifications() { return *notifications_; }
  const AssetReader& Assets() const { return assets_; }

 private:
  std::filesystem::path dataFolder_;
  Settings settings_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<NotificationService> notifications_;
  AssetReader assets_;
};

}  // namespace engine
