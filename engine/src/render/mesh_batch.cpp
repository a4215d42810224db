/*
 * Moves a frame's meshes into world space and packs them into shared vertex and index lists,
 * redoing only what changed since the last frame. The calls run Begin, then Add and AddOutline,
 * then End, and the lists are complete only after End. Add takes a draw's vertices from the cache
 * or has Place make them; starts_ records where each draw's share begins, so the lists can be cut
 * back at the first draw that differs. Outlines are rebuilt each frame and compared in End.
 */
#include "render/mesh_batch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounds to the nearest step; lround is a library call, and this runs for every corner.
int16_t Snorm(float value) {
  // The cast cuts towards zero, so half a step is added away from zero first: -0.5 becomes
  // -16383.5, then -16384. The clamp keeps the result within -32767 to 32767.
  const float v = std::clamp(value, -1.0f, 1.0f) * 32767.0f;
  return static_cast<int16_t>(v + (v >= 0 ? 0.5f : -0.5f));
}

uint8_t Unorm(float value) {
  return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

glm::mat3 NormalMatrix(const glm::mat4& model) {
  // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly. It
  // does not keep their length, so callers normalise the result.
  return glm::transpose(glm::inverse(glm::mat3(model)));
}

glm::vec3 SafeNormalize(const glm::vec3& v) {
  const float length2 = glm::dot(v, v);
  return length2 > 1e-24f ? v / std::sqrt(length2) : glm::vec3(0, 1, 0);
}

glm::vec3 Apply(const glm::mat4& m, const glm::vec3& p) {
  // Ignores the bottom row and does not divide by w, so `m` must be affine.
  return glm::vec3(m[0]) * p.x + glm::vec3(m[1]) * p.y + glm::vec3(m[2]) * p.z + glm::vec3(m[3]);
}

void AppendIndices(std::vector<uint32_t>& to, const std::vector<uint32_t>& from, uint32_t base) {
  const std::size_t at = to.size();
  to.resize(at + from.size());
  for (std::size_t i = 0; i < from.size(); ++i) to[at + i] = base + from[i];
}

// Whether some point of the triangle has decal coordinates inside the picture's square: the
// coordinates across it lie within its corners' bounds.
bool ShowsDecal(const MeshData& mesh, const uint32_t* corners) {
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (int c = 0; c < 3; ++c) {
    lo = glm::min(lo, mesh.vertices[corners[c]].decalUv);
    hi = glm::max(hi, mesh.vertices[corners[c]].decalUv);
  }
  // Testing bounds can accept a triangle that only passes near the square; that costs a lookup but
  // loses no picture. Corners still at MeshBuilder's default of (-1, -1) leave hi below 0 and show
  // nothing.
  return lo.x <= 1.0f && lo.y <= 1.0f && hi.x >= 0.0f && hi.y >= 0.0f;
}

}  // namespace

void MeshBatch::Begin() {
  // Cached entries now carry an older number; Add stamps those it uses and End drops the rest.
  ++frame_;
  placed_ = 0;
  lastOrder_.swap(order_);
  order_.clear();
  repeating_ = true;
  lastOutlineVertices_.swap(outlineVertices_);
  lastOutlineIndices_.swap(outlineIndices_);
  outlineVertices_.clear();
  outlineIndices_.clear();
}

bool MeshBatch::Same(const Cached& cached, const MeshDraw& draw, const std::shared_ptr<Component>& source,
                     uint64_t version) const {
  const MeshDraw& was = cached.draw;
  // An expired weak_ptr locks to null, so a new component at a dead one's address does not inherit
  // its entry. The model matrix is not compared: `version` stands for it. Meshes are compared by
  // address, so their contents must not change while a source draws them.
  return cached.source.lock() == source && cached.version == version && was.mesh == draw.mesh &&
         was.shadowCaster == draw.shadowCaster && was.colour == draw.colour &&
         was.decalLayer == draw.decalLayer && was.castShadows == draw.castShadows &&
         was.receiveShadows == draw.receiveShadows;
}

void MeshBatch::Place(Cached& cached) const {
  const MeshDraw& draw = cached.draw;
  const MeshData& mesh = *draw.mesh;
  const glm::mat3 normalMatrix = NormalMatrix(draw.model);
  const uint8_t colour[4] = {Unorm(draw.colour.x), Unorm(draw.colour.y), Unorm(draw.colour.z),
                             Unorm(draw.colour.w)};
  const int16_t receives = draw.receiveShadows ? int16_t{32767} : int16_t{0};
  cached.vertices.resize(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const MeshVertex& v = mesh.vertices[i];
    BatchVertex& out = cached.vertices[i];
    out.position = Apply(draw.model, v.position);
    const glm::vec3 n = SafeNormalize(normalMatrix * v.normal);
    out.normal[0] = Snorm(n.x);
    out.normal[1] = Snorm(n.y);
    out.normal[2] = Snorm(n.z);
    out.normal[3] = receives;
    out.decalUv = v.decalUv;
    std::copy(colour, colour + 4, out.colour);
    out.decalLayer = static_cast<float>(draw.decalLayer);
  }
  cached.decalIndices.clear();
  cached.plainIndices.clear();
  // A translucent draw leaves both lists empty, and Add takes the mesh's own indices instead.
  // Indices kept here count from the mesh's first vertex; Add shifts them.
  if (!draw.Translucent())
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const uint32_t* corners = &mesh.indices[i];
      auto& part =
          draw.decalLayer >= 0 && ShowsDecal(mesh, corners) ? cached.decalIndices : cached.plainIndices;
      part.insert(part.end(), corners, corners + 3);
    }
  cached.shadowVertices.clear();
  if (draw.castShadows) {
    const MeshData& caster = draw.shadowCaster ? *draw.shadowCaster : mesh;
    cached.shadowVertices.reserve(caster.vertices.size());
    for (const MeshVertex& v : caster.vertices)
      cached.shadowVertices.push_back(Apply(draw.model, v.position));
  }
}

MeshBatch::Lengths MeshBatch::Now() const {
  Lengths now;
  now.vertices = vertices_.size();
  for (std::size_t part = 0; part < 3; ++part) now.parts[part] = partIndices_[part].size();
  now.shadowVertices = shadowVertices_.size();
  now.shadowIndices = shadowIndices_.size();
  return now;
}

void MeshBatch::CutTo(const Lengths& lengths) {
  vertices_.resize(lengths.vertices);
  for (std::size_t part = 0; part < 3; ++part) partIndices_[part].resize(lengths.parts[part]);
  shadowVertices_.resize(lengths.shadowVertices);
  shadowIndices_.resize(lengths.shadowIndices);
}

void MeshBatch::Add(const MeshDraw& draw, const std::shared_ptr<Component>& source, uint64_t version) {
  Cached& cached = cache_[source.get()];
  bool placed = false;
  if (!Same(cached, draw, source, version)) {
    cached.source = source;
    cached.version = version;
    cached.draw = draw;
    Place(cached);
    ++placed_;
    placed = true;
  }
  cached.frame = frame_;
  const std::size_t at = order_.size();
  order_.push_back(source.get());
  if (repeating_) {
    // This draw's share from last frame is still in the lists. A draw placed anew fails the test
    // even at its old place in the order, as its vertices there are out of date.
    if (!placed && at < lastOrder_.size() && lastOrder_[at] == source.get()) return;
    // From here on the lists differ from last frame's; what came before this draw stays.
    repeating_ = false;
    // If last frame drew A, B, C and this one A, C, the second draw cuts the lists to starts_[1],
    // the end of A's share, and C goes in there. With more draws than last frame, `at` picks the
    // final entry and nothing is lost.
    CutTo(starts_[at]);
    starts_.resize(at);
  }
  starts_.push_back(Now());

  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), cached.vertices.begin(), cached.vertices.end());
  auto& parts = partIndices_;
  if (draw.Translucent()) {
    AppendIndices(parts[static_cast<std::size_t>(BatchPart::Translucent)], draw.mesh->indices, base);
  } else {
    AppendIndices(parts[static_cast<std::size_t>(BatchPart::Decal)], cached.decalIndices, base);
    AppendIndices(parts[static_cast<std::size_t>(BatchPart::Plain)], cached.plainIndices, base);
  }
  if (draw.castShadows) {
    const auto shadowBase = static_cast<uint32_t>(shadowVertices_.size());
    shadowVertices_.insert(shadowVertices_.end(), cached.shadowVertices.begin(), cached.shadowVertices.end());
    AppendIndices(shadowIndices_, (draw.shadowCaster ? *draw.shadowCaster : *draw.mesh).indices, shadowBase);
  }
}

IndexRange MeshBatch::AddOutline(const MeshDraw& draw, const glm::vec4& colour, float width) {
  const MeshData& mesh = *draw.mesh;
  const auto base = static_cast<uint32_t>(outlineVertices_.size());
  const glm::mat3 normalMatrix = NormalMatrix(draw.model);
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    OutlineVertex out;
    out.position = Apply(draw.model, mesh.vertices[i].position);
    // A mesh without averaged normals, such as one from SharePositions, falls back on its vertex
    // normals.
    const glm::vec3& n = i < mesh.outlineNormals.size() ? mesh.outlineNormals[i] : mesh.vertices[i].normal;
    out.normal = SafeNormalize(normalMatrix * n);
    for (int c = 0; c < 4; ++c) out.colour[c] = Unorm(colour[c]);
    out.width = width;
    outlineVertices_.push_back(out);
  }
  const IndexRange range{static_cast<uint32_t>(outlineIndices_.size()),
                         static_cast<uint32_t>(mesh.indices.size())};
  AppendIndices(outlineIndices_, mesh.indices, base);
  return range;
}

bool MeshBatch::End() {
  std::erase_if(cache_, [this](const auto& entry) { return entry.second.frame != frame_; });
  outlinesChanged_ = outlineVertices_ != lastOutlineVertices_ || outlineIndices_ != lastOutlineIndices_;
  if (repeating_) {
    if (order_.size() == lastOrder_.size()) return false;
    // Last frame's first draws, and no more.
    CutTo(starts_[order_.size()]);
    starts_.resize(order_.size());
  }
  starts_.push_back(Now());
  indices_.clear();
  for (std::size_t part = 0; part < 3; ++part) {
    // Part lengths of 6, 12 and 3 give ranges starting at 0, 6 and 18.
    parts_[part] = {static_cast<uint32_t>(indices_.size()), static_cast<uint32_t>(partIndices_[part].size())};
    indices_.insert(indices_.end(), partIndices_[part].begin(), partIndices_[part].end());
  }
  return true;
}

void WorldBounds(const MeshData& mesh, const glm::mat4& model, glm::vec3& min, glm::vec3& max) {
  const glm::vec3 lo = mesh.boundsMin, hi = mesh.boundsMax;
  min = glm::vec3(1e30f);
  max = glm::vec3(-1e30f);
  // Each bit of `corner` picks a side on one axis: 5 is binary 101, so x and z come from hi and y
  // from lo. A rotation can bring any of the eight outermost. The result bounds the turned box, so
  // it may be looser than bounds taken from the vertices.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 world =
        Apply(model, {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
    min = glm::min(min, world);
    max = glm::max(max, world);
  }
}

}  // namespace engine
