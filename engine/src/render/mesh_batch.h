#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

class Component;

// One mesh to draw this frame: where, in which colour, with which decal layer (-1 for none), and
// the simpler mesh that stands in for it in the shadow pass (null: the mesh itself).
struct MeshDraw {
  const MeshData* mesh = nullptr;
  const MeshData* shadowCaster = nullptr;
  glm::mat4 model{1.0f};
  glm::vec4 colour{1.0f};
  int decalLayer = -1;
  bool castShadows = true;
  bool receiveShadows = true;

  bool Translucent() const { return colour.w < 1.0f; }
};

// A corner of the scene as the GPU reads it, already in world space: every mesh of a frame shares
// one buffer, so a whole pass is one draw call.
struct BatchVertex {
  glm::vec3 position;
  int16_t normal[4];  // x, y, z as signed normalised values; w is 1 where the mesh receives shadows
  glm::vec2 decalUv;
  uint8_t colour[4];
  float decalLayer;
};
static_assert(sizeof(BatchVertex) == 36);

// A corner of an outline: the position and the averaged normal it is pushed out along, in world
// space, with the outline's colour and width in pixels.
struct OutlineVertex {
  glm::vec3 position;
  glm::vec3 normal;
  uint8_t colour[4];
  float width;

  bool operator==(const OutlineVertex&) const = default;
};
static_assert(sizeof(OutlineVertex) == 32);

// Consecutive indices of a batch.
struct IndexRange {
  uint32_t first = 0;
  uint32_t count = 0;
};

// The parts of the lit meshes' triangles, drawn in this order, each with a shader of its own: the
// opaque triangles that show some of a decal, the other opaque ones (whose shader skips the decal:
// a software renderer pays for a texture lookup on every pixel, even where a branch leaves it
// out), and the translucent meshes' triangles in the order they were added.
enum class BatchPart { Decal, Plain, Translucent };

// The frame's meshes turned into world space in three lists: the lit meshes, the shadow casters
// (positions only) and the outlines. A draw from the same source as last frame, placed the same
// (its transform's version unchanged), reuses last frame's vertices; a frame whose draws all did,
// in the same order, leaves the batch as it was, and the buffers need not be sent again. The lists
// are kept from frame to frame: as long as a frame's draws repeat last frame's, nothing is copied,
// and from the first that differs on, the lists are built anew.
class MeshBatch {
 public:
  void Begin();
  // `source` is the component the draw comes from; `version` changes whenever its placement does.
  // A translucent draw goes into the translucent part, whole.
  void Add(const MeshDraw& draw, const std::shared_ptr<Component>& source, uint64_t version);
  IndexRange AddOutline(const MeshDraw& draw, const glm::vec4& colour, float width);
  // Forgets the sources not drawn this frame and puts the parts together; returns whether the lit
  // or shadow lists changed.
  bool End();
  // Whether the outlines differ from last frame's, as End found.
  bool OutlinesChanged() const { return outlinesChanged_; }

  const std::vector<BatchVertex>& Vertices() const { return vertices_; }
  // Every part's indices, one after the other.
  const std::vector<uint32_t>& Indices() const { return indices_; }
  // Where a part lies in Indices().
  IndexRange Part(BatchPart part) const { return parts_[static_cast<std::size_t>(part)]; }
  const std::vector<glm::vec3>& ShadowVertices() const { return shadowVertices_; }
  const std::vector<uint32_t>& ShadowIndices() const { return shadowIndices_; }
  const std::vector<OutlineVertex>& OutlineVertices() const { return outlineVertices_; }
  const std::vector<uint32_t>& OutlineIndices() const { return outlineIndices_; }
  // Draws this frame that had to be placed anew.
  int Placed() const { return placed_; }

 private:
  struct Cached {
    std::weak_ptr<Component> source;
    uint64_t version = 0;
    MeshDraw draw;
    std::vector<BatchVertex> vertices;
    std::vector<glm::vec3> shadowVertices;
    // The mesh's opaque triangles, by whether they show some of the decal.
    std::vector<uint32_t> decalIndices, plainIndices;
    int64_t frame = 0;
  };
  // How long each list was before a draw's share went in.
  struct Lengths {
    std::size_t vertices = 0, parts[3] = {0, 0, 0}, shadowVertices = 0, shadowIndices = 0;
  };
  bool Same(const Cached& cached, const MeshDraw& draw, const std::shared_ptr<Component>& source,
            uint64_t version) const;
  void Place(Cached& cached) const;
  Lengths Now() const;
  void CutTo(const Lengths& lengths);

  std::unordered_map<const Component*, Cached> cache_;
  std::vector<const Component*> order_, lastOrder_;
  // Before each of last frame's draws, and after the last one.
  std::vector<Lengths> starts_{Lengths{}};
  // Whether this frame's draws so far were last frame's, in its order, none placed anew: their
  // shares of the lists are still in place.
  bool repeating_ = true;
  std::vector<BatchVertex> vertices_;
  std::vector<uint32_t> partIndices_[3];
  std::vector<uint32_t> indices_;
  IndexRange parts_[3];
  std::vector<glm::vec3> shadowVertices_;
  std::vector<uint32_t> shadowIndices_;
  std::vector<OutlineVertex> outlineVertices_, lastOutlineVertices_;
  std::vector<uint32_t> outlineIndices_, lastOutlineIndices_;
  bool outlinesChanged_ = false;
  int64_t frame_ = 0;
  int placed_ = 0;
};

// The smallest box around a mesh once placed by `model`.
void WorldBounds(const MeshData& mesh, const glm::mat4& model, glm::vec3& min, glm::vec3& max);

}  // namespace engine
