#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "render/gl.h"

namespace engine {

class MeshLibrary;

// The decal pictures of the meshes, one layer each of a mipmapped texture array, painted the first
// time a mesh with that decal is drawn or prepared. Each layer's mip levels are made from its own
// picture when it is painted, so a new decal sends only its own levels.
class DecalAtlas {
 public:
  static constexpr int kSize = 128;

  explicit DecalAtlas(MeshLibrary& library) : library_(library) {}

  // The layer of the decal, painting it if it is new; -1 for no decal, or one that cannot be had.
  int Layer(std::string_view name);
  // Uploads what was painted since the last call and binds the array to the texture unit.
  void Bind(int unit);
  // Forgets every painted decal and frees the array: the layers are painted again, and numbered
  // anew, as meshes ask for them.
  void Clear();
  // How many decals are painted.
  std::size_t Painted() const { return layers_.size(); }

 private:
  void Upload();
  // Allocates every mip level of the array for `capacity_` layers.
  void Allocate() const;
  void Send(int layer) const;

  MeshLibrary& library_;
  std::map<std::string, int, std::less<>> layerOf_;
  std::vector<std::vector<Bitmap>> layers_;  // each layer's mip levels, from the full size down
  GlObject texture_;
  int capacity_ = 0;
  int uploaded_ = 0;
};

}  // namespace engine
