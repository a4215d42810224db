/*
 * Opens the preference store and builds the notification service on it, so the store must be
 * initialised before that service.
 */
#include "engine/platform/platform_services.h"

namespace engine {

PlatformServices::PlatformServices(std::filesystem::path dataFolder, Settings settings, AssetReader assets)
    : dataFolder_(std::move(dataFolder)),
      settings_(std::move(settings)),
      prefs_(PreferenceStore::Open(PrefsFile())),
      notifications_(std::make_unique<NotificationService>(*prefs_)),
      assets_(std::move(assets)) {}

}  // namespace engine
