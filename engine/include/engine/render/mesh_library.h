#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/mesh_data.h"

namespace engine {

class Runtime;

// The meshes MeshRenderer components name, and the decal pictures printed on them (a module:
// `runtime.Module<MeshLibrary>()`). Content registers how to make each one; a mesh or a decal is
// made the first time the renderer asks for it, so a run without a window makes none.
class MeshLibrary {
 public:
  using MakeMesh = std::function<MeshData()>;
  // Paints a decal on a square bitmap of the given side, each channel a mask: red the ink, green
  // the edge under it, blue details over the ink in the edge's colour, alpha ink over those. The
  // renderer picks the two colours to stand out from the mesh's colour.
  using PaintDecal = std::function<Bitmap(int size)>;

  struct Model {
    MeshData mesh;
    // What stands in for the mesh in the shadow pass, positions only: the registered simpler mesh
    // of about the same outline (shadows are soft, so a few dozen triangles do), or else the mesh.
    MeshData shadowCaster;
    std::string decal;  // empty for none
  };

  explicit MeshLibrary(Runtime& runtime);

  // A later registration under the same name replaces the earlier one.
  void Register(const std::string& name, MakeMesh make, std::string decal = {}, MakeMesh shadowCaster = {});
  void RegisterDecal(const std::string& name, PaintDecal paint);
  bool Has(std::string_view name) const { return entries_.contains(name); }

  // The model of that name, made now if it was not yet; null for an unknown name or a mesh that
  // came out empty (logged once per name).
  const Model* Find(std::string_view name);
  // A registered mesh not made yet (any one), or an empty name when every one is made.
  std::string_view NextUnmade() const;
  // Drops the made models whose mesh is not one of `inUse`; they are made again when next asked
  // for.
  void ReleaseMadeExcept(const std::set<const MeshData*>& inUse);
  // How many models are made.
  std::size_t MadeCount() const;
  // The decal of that name painted at `size`; an empty bitmap (logged once) when it is unknown.
  Bitmap PaintedDecal(std::string_view name, int size);

 private:
  struct Entry {
    MakeMesh make;
    MakeMesh shadowCaster;
    std::string decal;
    std::unique_ptr<Model> made;
  };
  void Complain(std::string_view name, std::string_view what);

  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, PaintDecal, std::less<>> decals_;
  std::set<std::string, std::less<>> complained_;
};

}  // namespace engine
