/*
 * Keeps downloaded ad media in one flat folder whose file names are computed from campaign and
 * element, so no index is stored. PathFor is the centre: Has, IsCampaignCached and Prune derive
 * the same names from it and compare them with what is on disk. A download goes from
 * TemporaryPathFor through the caller's request to Commit, which checks sizes before the rename.
 * Prune removes unfinished downloads too, so it must not run while one is under way.
 */
#include "game/ads/inhouse/media_store.h"

#include <algorithm>
#include <random>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/log.h"
#include "engine/platform/open_folder.h"

namespace brimlo {
namespace {

constexpr std::size_t kMaxNameLength = 100;
// The most of an unsafe name a log line shows.
constexpr std::size_t kShownNameLength = 40;

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '-';
}

// 64-bit FNV-1a.
std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // change the hash and with it the file names.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// A server's name for the log: cut short, anything but printable ASCII as '?'.
std::string Shown(std::string_view name) {
  std::string shown(name.substr(0, kShownNameLength));
  // Bytes above 127 are replaced whether char is signed (they are below ' ') or unsigned (they are
  // above '~').
  std::ranges::replace_if(
      shown, [](char c) { return c < ' ' || c > '~'; }, '?');
  if (name.size() > kShownNameLength) shown += "...";
  return shown;
}

}  // namespace

bool IsSafeMediaName(std::string_view name) {
  // With no separator among the characters and no leading dot, neither "../x" nor ".." passes, and
  // a server's name cannot look like a temporary one.
  return !name.empty() && name.size() <= kMaxNameLength && name.front() != '.' &&
         std::ranges::all_of(name, IsNameCharacter);
}

MediaStore::MediaStore(const std::filesystem::path& dataFolder, MediaLimits limits)
    : folder_(dataFolder / kFolderName), limits_(limits) {}

bool MediaStore::Prepare() const {
  std::string reason;
  if (engine::MakePrivateFolder(folder_, reason)) {
    std::error_code error;
    // symlink_status does not follow links, so a link to a folder is refused as well.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(folder_, error))) return true;
    engine::log::Error("The in-house media folder {} is taken by something else; no media are cached",
                       folder_.string());
    return false;
  }
  engine::log::Error("The in-house media folder {} cannot be made ({}); no media are cached",
                     folder_.string(), reason);
  return false;
}

std::optional<std::filesystem::path> MediaStore::PathFor(const AdsCampaign& campaign,
                                                         const AdsElement& element) const {
  if (!IsSafeMediaName(element.name)) {
    // insert reports whether the name is new, which keeps repeated lookups of the same element
    // from filling the log.
    if (reportedNames_.insert(element.name).second)
      engine::log::Warning(
          "The in-house campaign '{}' names a media file \"{}\" that is no plain file name; it is "
          "neither downloaded nor shown",
          Shown(campaign.id), Shown(element.name));
    return std::nullopt;
  }
  // The newline keeps id and time apart: without it, id "c1" with time 23 and id "c12" with time 3
  // would both hash "c123". The hash must stay the same between runs, or files already cached
  // would no longer be found.
  const std::uint64_t version = Fnv1a(campaign.id + '\n' + std::to_string(campaign.time));
  return folder_ / fmt::format("{:016x}-{}", version, element.name);
}

bool MediaStore::Has(const AdsCampaign& campaign, const AdsElement& element) const {
  const auto path = PathFor(campaign, element);
  std::error_code error;
  // The error_code overload reports a missing file as a status instead of throwing, and a link
  // does not count as a regular file.
  return path && std::filesystem::is_regular_file(std::filesystem::symlink_status(*path, error));
}

bool MediaStore::IsCampaignCached(const AdsCampaign& campaign) const {
  // An element with an unsafe name is never there, so its campaign never counts as cached.
  return std::ranges::all_of(campaign.arrImages,
                             [&](const AdsElement& element) { return Has(campaign, element); });
}

std::uint64_t MediaStore::CapFor(const AdsElement& element) const {
  return element.IsVideo() ? limits_.maxVideoBytes : limits_.maxImageBytes;
}

std::filesystem::path MediaStore::TemporaryPathFor(const std::filesystem::path& finalPath) const {
  // A dot-name, which no campaign can give, so a download never lands on another element's file.
  std::random_device source;
  // The random digits keep two downloads of the same element apart.
  return folder_ / fmt::format(".{}.{:08x}{:08x}.part", finalPath.filename().string(), source(), source());
}

bool MediaStore::Commit(const std::filesystem::path& temporary, const std::filesystem::path& finalPath,
                        const AdsElement& element, std::string& error) const {
  const std::string temporaryName = temporary.filename().string();
  const std::string finalName = finalPath.filename().string();
  // Later steps use the bare file names inside the folder, so a path from elsewhere is refused
  // first, and nothing is removed for it.
  if (temporary.parent_path() != folder_ || finalPath.parent_path() != folder_) {
    error = "the download is not in the media folder";
    return false;
  }
  const std::optional<engine::OpenFolder> folder = engine::OpenFolder::Open(folder_, error);
  if (!folder) return false;

  // Removes the download and returns false for the caller to pass on. A failed removal is ignored
  // so that `error` keeps the first reason.
  const auto discard = [&](std::string why) {
    error = std::move(why);
    std::string ignored;
    folder->Remove(temporaryName, ignored);
    return false;
  };
  const std::vector<engine::OpenFolder::Entry> entries = folder->Entries();
  const auto download = std::ranges::find(entries, temporaryName, &engine::OpenFolder::Entry::name);
  if (download == entries.end() || download->isLink)
    return discard("the download is no file of the media folder");
  // Measured on the file itself, whatever limit the request was given.
  if (download->bytes > CapFor(element))
    return discard(fmt::format("the download takes {} bytes, more than the {} allowed for its kind",
                               download->bytes, CapFor(element)));
  std::uint64_t total = 0;
  for (const engine::OpenFolder::Entry& entry : entries) {
    // The file about to be replaced is left out, while the download is already among the entries.
    // With 95 MiB stored, 10 of them the old copy, a new 12 MiB file gives 85 + 12 = 97 MiB and
    // fits in 100.
    if (entry.name != finalName) total += entry.bytes;
  }
  if (total > limits_.maxFolderBytes)
    return discard(
        fmt::format("the media folder would hold {} bytes, more than its {}", total, limits_.maxFolderBytes));
  if (!folder->Rename(temporaryName, finalName, error)) return discard(std::move(error));
  std::string unsynced;
  // The rename has already taken effect, so a failed flush is only a warning and the file counts
  // as kept.
  if (!folder->Sync(unsynced))
    engine::log::Warning("An in-house media file may not last a power loss: {}", unsynced);
  return true;
}

void MediaStore::Prune(const AdsCampaignCollection& current) const {
  // A missing result differs from an empty one: an empty list names no file, and the whole folder
  // is cleared.
  if (!current.result) return;
  std::set<std::string> named;
  for (const AdsCampaign& campaign : *current.result) {
    for (const AdsElement& element : campaign.arrImages) {
      // An unsafe name yields no path and so protects no file.
      if (const auto path = PathFor(campaign, element)) named.insert(path->filename().string());
    }
  }
  std::string error;
  const std::optional<engine::OpenFolder> folder = engine::OpenFolder::Open(folder_, error);
  if (!folder) {
    engine::log::Warning("The in-house media are not pruned: {}", error);
    return;
  }
  int removed = 0;
  for (const engine::OpenFolder::Entry& entry : folder->Entries()) {
    if (named.contains(entry.name)) continue;
    // A link is removed as the entry it is; what it points to is never touched.
    if (folder->Remove(entry.name, error))
      ++removed;
    else
      engine::log::Warning("An in-house media file is not pruned: {}", error);
  }
  if (removed > 0) engine::log::Info("{} in-house media files no campaign names were removed", removed);
}

}  // namespace brimlo
