/*
 * Paints decals on the processor first and sends them to the graphics card later. Layer gives each
 * name a number and keeps its mip levels in memory; Bind creates the texture on first use and
 * uploads the layers that are still unsent. A layer first asked for after Bind therefore reaches
 * the texture only at the next Bind. Clear makes all numbers given out before it stale.
 */
#include "render/decal_atlas.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/render/mesh_library.h"
#include "render/mip_chain.h"

namespace engine {

int DecalAtlas::Layer(std::string_view name) {
  if (name.empty()) return -1;
  auto it = layerOf_.find(name);
  if (it != layerOf_.end()) return it->second;
  GLint maximum = 256;
  glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &maximum);
  Bitmap painted = library_.PaintedDecal(name, kSize);
  int layer = -1;
  if (painted.Empty()) {
    // Already logged by the library.
  } else if (static_cast<int>(layers_.size()) >= maximum) {
    log::Warning("Decal '{}' left out: the texture array holds {} layers at most", name, maximum);
  } else {
    layer = static_cast<int>(layers_.size());
    layers_.push_back(MipChain(std::move(painted)));
  }
  // Failures are remembered as -1 too, so a decal that cannot be had is neither painted nor logged
  // again until Clear.
  layerOf_.emplace(name, layer);
  return layer;
}

void DecalAtlas::Allocate() const {
  int level = 0;
  // From 128 down to 1 this makes eight levels, 0 to 7, and the maximum level is set to 7 to
  // match.
  for (int size = kSize; size >= 1; size /= 2)
    glTexImage3D(GL_TEXTURE_2D_ARRAY, level++, GL_RGBA8, size, size, capacity_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, level - 1);
}

void DecalAtlas::Send(int layer) const {
  const std::vector<Bitmap>& levels = layers_[static_cast<std::size_t>(layer)];
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const Bitmap& picture = levels[level];
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(level), 0, 0, layer, picture.width,
                    picture.height, 1, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  }
}

// Works on the texture unit that Bind made active. A 17th layer, for instance, grows the capacity
// from 16 to 32.
void DecalAtlas::Upload() {
  const int count = static_cast<int>(layers_.size());
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.Id());
  if (capacity_ == 0 || count > capacity_) {
    // Grows by doubling; the layers painted so far are uploaded again into the larger array.
    capacity_ = std::max(16, capacity_);
    while (capacity_ < count) capacity_ *= 2;
    GLint maximum = 256;
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &maximum);
    // Doubling may overshoot the driver's limit; the cut still leaves room for every layer, since
    // Layer refuses those beyond the same limit.
    capacity_ = std::min(capacity_, static_cast<int>(maximum));
    Allocate();
    // Allocating anew discards the old contents, so sending starts over from layer 0.
    uploaded_ = 0;
  }
  for (int layer = uploaded_; layer < count; ++layer) Send(layer);
  uploaded_ = count;
}

void DecalAtlas::Clear() {
  layerOf_.clear();
  layers_.clear();
  texture_.Reset();
  capacity_ = 0;
  uploaded_ = 0;
}

void DecalAtlas::Bind(int unit) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  if (!texture_) {
    texture_ = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.Id());
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // Allocated even while empty, so that the array always samples as a complete texture.
  if (capacity_ == 0 || uploaded_ != static_cast<int>(layers_.size())) Upload();
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_.Id());
}

}  // namespace engine
