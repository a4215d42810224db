#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/prefab.h"

namespace engine {

// Templates that the content files under folder names, for code that loads a whole folder.
class ResourceLibrary {
 public:
  void Add(const std::string& folder, const Prefab& prefab) { folders_[folder].push_back(&prefab); }
  // Every template of the folder, in the order added; empty for an unknown folder.
  std::vector<const Prefab*> LoadAll(std::string_view folder) const {
    auto it = folders_.find(folder);
    return it == folders_.end() ? std::vector<const Prefab*>{} : it->second;
  }

 private:
  std::map<std::string, std::vector<const Prefab*>, std::less<>> folders_;
};

}  // namespace engine
