/*
 * Keeps recipes for meshes and decals by name and runs them on demand. Register stores only the
 * functions; Find calls them at the first request and keeps the result until ReleaseMadeExcept
 * drops it, after which the next Find makes it again. Failed lookups are logged and answered with
 * null or an empty Bitmap.
 */
#include "engine/render/mesh_library.h"

#include <algorithm>
#include <utility>

#include "engine/platform/log.h"

namespace engine {

MeshLibrary::MeshLibrary(Runtime& /*runtime*/) {}

void MeshLibrary::Register(const std::string& name, MakeMesh make, std::string decal, MakeMesh shadowCaster) {
  entries_[name] = Entry{std::move(make), std::move(shadowCaster), std::move(decal), nullptr};
}

void MeshLibrary::RegisterDecal(const std::string& name, PaintDecal paint) {
  decals_[name] = std::move(paint);
}

void MeshLibrary::Complain(std::string_view name, std::string_view what) {
  // One warning per name, shared by meshes and decals, so a lookup repeated each frame does not
  // flood the log.
  if (complained_.emplace(name).second) log::Warning("Mesh library: {} '{}'; it is not drawn", what, name);
}

std::string_view MeshLibrary::NextUnmade() const {
  for (const auto& [name, entry] : entries_)
    if (!entry.made) return name;
  return {};
}

void MeshLibrary::ReleaseMadeExcept(const std::set<const MeshData*>& inUse) {
  // A pointer from Find must not be used after this unless its mesh was in `inUse`.
  for (auto& [name, entry] : entries_)
    if (entry.made && !inUse.contains(&entry.made->mesh)) entry.made.reset();
}

std::size_t MeshLibrary::MadeCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const auto& e) { return e.second.made != nullptr; }));
}

const MeshLibrary::Model* MeshLibrary::Find(std::string_view name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) {
    Complain(name, "no mesh is registered as");
    return nullptr;
  }
  Entry& entry = it->second;
  if (!entry.made) {
    MeshData mesh = entry.make();
    MeshData caster = SharePositions(entry.shadowCaster ? entry.shadowCaster() : mesh);
    entry.made = std::make_unique<Model>(Model{std::move(mesh), std::move(caster), entry.decal});
  }
  // An empty mesh still counts as made, so its recipe is not run again and NextUnmade moves on.
  if (entry.made->mesh.Empty()) {
    Complain(name, "no triangles in the mesh");
    return nullptr;
  }
  return entry.made.get();
}

Bitmap MeshLibrary::PaintedDecal(std::string_view name, int size) {
  auto it = decals_.find(name);
  if (it == decals_.end()) {
    Complain(name, "no decal is registered as");
    return {};
  }
  Bitmap painted = it->second(size);
  if (painted.width != size || painted.height != size) {
    Complain(name, "a decal of the wrong size for");
    return {};
  }
  return painted;
}

}  // namespace engine
