/*
 * Draws the 3D scene from merged buffers. Prepare collects the active meshes, sends the batch to
 * the GPU if it changed, and tells whether the picture would differ from the one drawn last. Draw
 * then runs the shadow, opaque, backdrop and translucent passes over what Prepare left behind, so
 * Prepare has to come first. Changes add up over several Prepares until a Draw clears them, so a
 * frame that is prepared but not drawn loses none.
 */
#include "render/scene_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <utility>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/runtime.h"
#include "render/shader_sources.h"

namespace engine {
namespace {

// Shadows are soft and the light's view is fitted tightly around the casters, so a small map does;
// a software renderer spends on the shadow pass in proportion to the map's area.
constexpr int kShadowMapSize = 512;
// The constructor points the samplers at these units once, so each pass must bind its textures to
// the same ones.
constexpr int kShadowUnit = 0;
constexpr int kDecalUnit = 1;
// How long a frame spends making meshes and decals ahead of their first draw.
constexpr std::chrono::microseconds kMakeAheadBudget{2000};

// With a buffer bound, OpenGL takes byte offsets into it in the guise of pointers.
const void* Offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

template <class T>
void UploadBuffer(GLenum target, const GlObject& buffer, const std::vector<T>& data) {
  // An element array binding is stored in the bound vertex array, so callers bind the array that
  // owns the buffer before they upload indices.
  glBindBuffer(target, buffer.Id());
  const auto bytes = static_cast<GLsizeiptr>(data.size() * sizeof(T));
  // Orphaning the old storage lets the driver keep drawing from it while this frame's goes in.
  glBufferData(target, bytes, nullptr, GL_STREAM_DRAW);
  if (bytes) glBufferSubData(target, 0, bytes, data.data());
}

// Uniform calls write to the program in use, so Use must have been called on this one before; the
// same goes for SetMat4.
void SetVec3(ShaderProgram& program, const char* name, const glm::vec3& v) {
  glUniform3f(program.Uniform(name), v.x, v.y, v.z);
}

void SetMat4(ShaderProgram& program, const char* name, const glm::mat4& m) {
  glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, &m[0][0]);
}

struct Attribute {
  GLint size;
  GLenum type;
  GLboolean normalised;
  std::size_t offset;
};

// Locations count up from 0 in the order of the list, so that order must match the shaders'
// inputs. The vertex array remembers the index buffer and each attribute's source buffer, which is
// why the passes later bind the array alone.
void MakeArray(GlObject& array, GlObject& vertices, GlObject& indices, GLsizei stride,
               std::initializer_list<Attribute> attributes) {
  array = GlObject(GlObject::Kind::VertexArray);
  vertices = GlObject(GlObject::Kind::Buffer);
  indices = GlObject(GlObject::Kind::Buffer);
  glBindVertexArray(array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
  GLuint location = 0;
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, a.size, a.type, a.normalised, stride, Offset(a.offset));
  }
  // Unbound so that a later index buffer binding does not end up in this array.
  glBindVertexArray(0);
}

// Shared by the scene's batch and the warm-up triangle, so both are drawn with the same vertex
// layout.
void MakeBatchArray(GlObject& array, GlObject& vertices, GlObject& indices) {
  MakeArray(array, vertices, indices, sizeof(BatchVertex),
            {{3, GL_FLOAT, GL_FALSE, offsetof(BatchVertex, position)},
             {4, GL_SHORT, GL_TRUE, offsetof(BatchVertex, normal)},
             {2, GL_FLOAT, GL_FALSE, offsetof(BatchVertex, decalUv)},
             {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(BatchVertex, colour)},
             {1, GL_FLOAT, GL_FALSE, offsetof(BatchVertex, decalLayer)}});
}

void MakeOutlineArray(GlObject& array, GlObject& vertices, GlObject& indices) {
  MakeArray(array, vertices, indices, sizeof(OutlineVertex),
            {{3, GL_FLOAT, GL_FALSE, offsetof(OutlineVertex, position)},
             {3, GL_FLOAT, GL_FALSE, offsetof(OutlineVertex, normal)},
             {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(OutlineVertex, colour)},
             {1, GL_FLOAT, GL_FALSE, offsetof(OutlineVertex, width)}});
}

// A small triangle in the middle of the target, for the warm-up's draws, wound to survive each
// pass's culling.
template <class Vertex>
void FillWarmUpTriangle(const GlObject& array, const GlObject& vertices, const GlObject& indices) {
  std::vector<Vertex> triangle(3);
  triangle[0].position = {-0.01f, -0.01f, 0.0f};
  triangle[1].position = {0.01f, -0.01f, 0.0f};
  triangle[2].position = {0.0f, 0.01f, 0.0f};
  glBindVertexArray(array.Id());
  UploadBuffer(GL_ARRAY_BUFFER, vertices, triangle);
  // The same triangle in both windings: 0, 1, 2 runs counter-clockwise and 0, 2, 1 clockwise, so
  // one of them is left whichever side is culled. DrawWarmUpTriangle counts on these six indices.
  UploadBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, std::vector<uint32_t>{0, 1, 2, 0, 2, 1});
  glBindVertexArray(0);
}

void DrawWarmUpTriangle(const GlObject& array) {
  glBindVertexArray(array.Id());
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
}

// Each pass's fixed state, shared by the passes and the warm-up.
void UseShadowState() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The light's view does not mirror: outside faces reach its map counter-clockwise.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Moves the stored depths away from the light, by slope and by a constant, so that lit faces do
  // not shadow themselves. The other states do not reset the offset, so whoever uses this one
  // disables it afterwards.
  glPolygonOffset(1.5f, 3.0f);
}

void UseOpaqueState() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  // The camera's view mirrors, so faces wound counter-clockwise in the world reach the screen
  // clockwise.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
}

// Sets no depth function, winding or culled side, so it relies on UseOpaqueState having run
// earlier.
void UseTranslucentState() {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has factors of its own to keep an opaque target opaque: source alpha 0.5 over 1 gives
  // 0.5 + 0.5 = 1, where the colour's factors would give 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // A translucent surface must not hide another drawn after it. The mask has to be turned on again
  // afterwards, for it also holds back the clearing of depth.
  glDepthMask(GL_FALSE);
}

}  // namespace

SceneRenderer::SceneRenderer(Runtime& runtime, GlFlavour flavour)
    : runtime_(runtime), library_(runtime.Module<MeshLibrary>()), decals_(library_) {
  // The first program that fails to build ends the chain and leaves ready_ false; no arrays are
  // made then, and Prepare, Draw and WarmUp return at once. The two mesh programs share their
  // sources but for the decal prefix.
  ready_ = meshProgram_.Build(flavour, "mesh", shaders::kMeshVertex, shaders::kMeshFragment) &&
           decalMeshProgram_.Build(flavour, "decal mesh", shaders::kMeshVertex,
                                   std::string(shaders::kWithDecals) + shaders::kMeshFragment) &&
           shadowProgram_.Build(flavour, "shadow", shaders::kShadowVertex, shaders::kShadowFragment) &&
           outlineProgram_.Build(flavour, "outline", shaders::kOutlineVertex, shaders::kOutlineFragment) &&
           backdropProgram_.Build(flavour, "backdrop", shaders::kBackdropVertex, shaders::kBackdropFragment);
  if (!ready_) return;
  shadowMap_.Create(kShadowMapSize);
  MakeBatchArray(batchArray_, batchVertices_, batchIndices_);
  MakeArray(shadowArray_, shadowVertices_, shadowIndices_, sizeof(glm::vec3), {{3, GL_FLOAT, GL_FALSE, 0}});
  MakeOutlineArray(outlineArray_, outlineVertices_, outlineIndices_);
  MakeBatchArray(warmUpBatchArray_, warmUpBatchVertices_, warmUpBatchIndices_);
  FillWarmUpTriangle<BatchVertex>(warmUpBatchArray_, warmUpBatchVertices_, warmUpBatchIndices_);
  MakeOutlineArray(warmUpOutlineArray_, warmUpOutlineVertices_, warmUpOutlineIndices_);
  FillWarmUpTriangle<OutlineVertex>(warmUpOutlineArray_, warmUpOutlineVertices_, warmUpOutlineIndices_);
  // Drawing without attributes still needs a vertex array bound in a core context.
  emptyArray_ = GlObject(GlObject::Kind::VertexArray);

  // Uniform values stay with their program, so the samplers are set just this once.
  for (ShaderProgram* program : {&meshProgram_, &decalMeshProgram_}) {
    program->Use();
    glUniform1i(program->Uniform("uShadowMap"), kShadowUnit);
    glUniform1i(program->Uniform("uDecals"), kDecalUnit);
  }
  ready_ = !LogGlErrors("setting up the scene renderer");
}

void SceneRenderer::MakeAhead() {
  if (everythingMade_) return;
  const auto until = std::chrono::steady_clock::now() + kMakeAheadBudget;
  // The clock is read after each model, so a call handles at least one even if that alone takes
  // longer than the budget.
  do {
    const std::string_view name = library_.NextUnmade();
    if (name.empty()) {
      everythingMade_ = true;
      return;
    }
    if (const MeshLibrary::Model* model = library_.Find(name)) decals_.Layer(model->decal);
  } while (std::chrono::steady_clock::now() < until);
}

void SceneRenderer::ReleaseUnused() {
  // Gathered before the entries are cleared below, since they alone tell which meshes the last
  // collected frame used.
  std::set<const MeshData*> inUse;
  for (const auto* entries : {&opaque_, &translucent_})
    for (const Entry& e : *entries) inUse.insert(e.draw.mesh);
  library_.ReleaseMadeExcept(inUse);
  // Keeps MakeAhead from filling the library again with what was just released; from here on only
  // Collect asks for models.
  everythingMade_ = true;
  // The decals are numbered anew as they are painted again, so the draws that name their layers go
  // too; the next Prepare collects them afresh and sends a new batch.
  decals_.Clear();
  opaque_.clear();
  translucent_.clear();
  outlines_.clear();
  batch_ = MeshBatch{};
  Forget();
}

std::size_t SceneRenderer::MadeModels() const {
  return library_.MadeCount();
}

void SceneRenderer::Collect(const Camera* camera) {
  opaque_.clear();
  translucent_.clear();
  outlines_.clear();
  casterBoxes_.clear();
  receiverBoxes_.clear();
  float decalSizes = 0, decalDistances = 0;
  int decalCount = 0;
  // Without a camera the distances are measured from the world's origin.
  const glm::vec3 eye = camera ? camera->GetTransform().Position() : glm::vec3(0.0f);
  for (const auto& object : runtime_.Objects()) {
    if (object->DestroyPending() || !object->ActiveInHierarchy()) continue;
    bool outlined = false;
    for (MeshRenderer* renderer : object->GetComponents<MeshRenderer>()) {
      if (!renderer->Enabled()) continue;
      const MeshLibrary::Model* model = library_.Find(renderer->mesh);
      if (!model) continue;
      Entry entry;
      MeshDraw& draw = entry.draw;
      // Points into the library's model, so the library may not drop that model while the entry is
      // in use.
      draw.mesh = &model->mesh;
      draw.shadowCaster = model->shadowCaster.Empty() ? nullptr : &model->shadowCaster;
      draw.model = object->GetTransform().LocalToWorld();
      draw.colour = renderer->colour;
      draw.decalLayer = decals_.Layer(model->decal);
      draw.castShadows = renderer->castShadows;
      draw.receiveShadows = renderer->receiveShadows;
      entry.source = renderer->WeakSelf().lock();
      entry.version = object->GetTransform().Version();
      WorldBox box;
      WorldBounds(*draw.mesh, draw.model, box.min, box.max);
      // Measured to the middle of the world box, so the sorting below is by mesh and not by
      // triangle.
      entry.distance = glm::length((box.min + box.max) * 0.5f - eye);
      if (draw.Translucent()) {
        // Translucent meshes neither cast shadows nor take part in the light's fit.
        draw.castShadows = false;
        translucent_.push_back(std::move(entry));
        continue;
      }
      if (draw.castShadows) casterBoxes_.push_back(box);
      if (draw.receiveShadows) receiverBoxes_.push_back(box);
      if (draw.decalLayer >= 0) {
        // The length of the matrix's first column is the scale along x: a decal of size 0.5 on an
        // object scaled by 2 counts as 1 world unit.
        decalSizes += draw.mesh->decalSize * glm::length(glm::vec3(draw.model[0]));
        decalDistances += entry.distance;
        ++decalCount;
      }
      // One outline an object at most, around its first opaque mesh; translucent ones have already
      // left the loop body. The draw is copied here, before the entry it belongs to is moved away.
      if (!outlined) {
        const Outline* outline = object->GetComponent<Outline>();
        if (outline && outline->Enabled()) outlines_.push_back({draw, outline->colour, outline->width});
        outlined = true;
      }
      opaque_.push_back(std::move(entry));
    }
  }
  // Mean size and distance of the opaque decals, from which DecalLevel picks one mip level for
  // all; 0 when there are none.
  decalWorldSize_ = decalCount ? decalSizes / static_cast<float>(decalCount) : 0;
  decalDistance_ = decalCount ? decalDistances / static_cast<float>(decalCount) : 0;
  // Casters first, for the shadow pass takes the casters' part of the batch; each part front to
  // back, so that what lies behind fails the depth test before it is shaded.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const Entry& a, const Entry& b) {
    if (a.draw.castShadows != b.draw.castShadows) return a.draw.castShadows;
    return a.distance < b.distance;
  });
  // Farthest first, since blending needs what lies behind to be in the target already.
  std::stable_sort(translucent_.begin(), translucent_.end(),
                   [](const Entry& a, const Entry& b) { return a.distance > b.distance; });
}

bool SceneRenderer::Upload() {
  batch_.Begin();
  for (const Entry& e : opaque_) batch_.Add(e.draw, e.source, e.version);
  for (const Entry& e : translucent_) batch_.Add(e.draw, e.source, e.version);
  for (const OutlineDraw& o : outlines_) batch_.AddOutline(o.draw, o.colour, o.width);
  // Buffers are sent only when the batch differs from the one before, so a scene at rest uploads
  // nothing.
  const bool changed = batch_.End();
  if (changed) {
    glBindVertexArray(batchArray_.Id());
    UploadBuffer(GL_ARRAY_BUFFER, batchVertices_, batch_.Vertices());
    UploadBuffer(GL_ELEMENT_ARRAY_BUFFER, batchIndices_, batch_.Indices());
    glBindVertexArray(shadowArray_.Id());
    UploadBuffer(GL_ARRAY_BUFFER, shadowVertices_, batch_.ShadowVertices());
    UploadBuffer(GL_ELEMENT_ARRAY_BUFFER, shadowIndices_, batch_.ShadowIndices());
  }
  // Outlines have a flag and buffers of their own, so a change of outline alone does not send the
  // meshes again.
  if (batch_.OutlinesChanged()) {
    glBindVertexArray(outlineArray_.Id());
    UploadBuffer(GL_ARRAY_BUFFER, outlineVertices_, batch_.OutlineVertices());
    UploadBuffer(GL_ELEMENT_ARRAY_BUFFER, outlineIndices_, batch_.OutlineIndices());
  }
  glBindVertexArray(0);
  return changed;
}

// Prepare compares this view with the one drawn last, so whatever alters the picture without
// altering the batch must be part of it: the size, the light and the camera's values. Left out, a
// change would go unnoticed and the old picture would stay.
SceneRenderer::View SceneRenderer::ViewOf(const Camera* camera, int width, int height) const {
  View view;
  view.size = {width, height};
  view.light = light;
  if (!camera) return view;
  view.hasCamera = true;
  view.viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
  view.eye = camera->GetTransform().Position();
  view.decalLevel = DecalLevel(*camera, height);
  return view;
}

float SceneRenderer::DecalLevel(const Camera& camera, int height) const {
  if (decalWorldSize_ <= 0) return 0;
  // The height of the world seen at the decals: orthographicSize is half of it, while a 60 degree
  // perspective at distance 10 sees 2 * 10 * tan(30°), about 11.5 units.
  const float viewHeight = camera.orthographic
                               ? 2 * camera.orthographicSize
                               : 2 * decalDistance_ * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  // With a view 10 units high on 1000 pixels, a decal of 1 unit covers 100 pixels. One covering a
  // quarter of kSize gets level log2(4) = 2.
  const float decalPixels = decalWorldSize_ * static_cast<float>(height) / std::max(viewHeight, 1e-3f);
  // A whole level: llvmpipe samples one mip level much faster than a blend of two.
  const float level =
      std::round(std::log2(static_cast<float>(DecalAtlas::kSize) / std::max(decalPixels, 1.0f)));
  // Decals larger on screen than in the atlas give a negative level and take level 0; the upper
  // bound is the 1 x 1 level.
  return std::clamp(level, 0.0f, std::log2(static_cast<float>(DecalAtlas::kSize)));
}

void SceneRenderer::ShadowPass(DrawStats& stats) {
  // While nothing moved and the light stayed, last frame's shadow map still holds.
  if (!batchChanged_ && shadowsThisFrame_ && light.towardsLight == shadowLight_) return;
  // When there is no map or no fit, shadows are off, and the early return above cannot apply, so
  // the next Draw tries again.
  shadowsThisFrame_ = shadowMap_.Size() > 0 && FitDirectionalLight(light.towardsLight, casterBoxes_,
                                                                   receiverBoxes_, lightViewProjection_);
  shadowLight_ = light.towardsLight;
  if (!shadowsThisFrame_) return;
  shadowMap_.Begin();
  UseShadowState();
  shadowProgram_.Use();
  SetMat4(shadowProgram_, "uLightViewProjection", lightViewProjection_);
  glBindVertexArray(shadowArray_.Id());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.ShadowIndices().size()), GL_UNSIGNED_INT, nullptr);
  glDisable(GL_POLYGON_OFFSET_FILL);
  ++stats.total;
  ++stats.batched;
}

void SceneRenderer::SetLighting(ShaderProgram& program) {
  program.Use();
  SetMat4(program, "uViewProjection", view_.viewProjection);
  SetMat4(program, "uLightViewProjection", lightViewProjection_);
  // The light can be changed from outside and need not have unit length.
  SetVec3(program, "uLightDirection", glm::normalize(light.towardsLight));
  SetVec3(program, "uLightColour", light.colour);
  SetVec3(program, "uSkyColour", light.sky);
  SetVec3(program, "uGroundColour", light.ground);
  SetVec3(program, "uCameraPosition", view_.eye);
  const float texel = shadowMap_.Size() > 0 ? 1.0f / static_cast<float>(shadowMap_.Size()) : 0.0f;
  glUniform2f(program.Uniform("uShadowTexel"), texel, texel);
  // Strength 0 stands for no shadow, so a matrix or map left from an earlier frame does not darken
  // this one.
  glUniform1f(program.Uniform("uShadowStrength"), shadowsThisFrame_ ? light.shadowStrength : 0.0f);
  glUniform1f(program.Uniform("uNormalOffset"), 0.03f);
  glUniform1f(program.Uniform("uDecalLod"), view_.decalLevel);
}

// Sets no uniforms, so the program must have its own set already. The result tells callers whether
// a draw was issued, for the counts.
bool SceneRenderer::DrawPart(ShaderProgram& program, BatchPart part) {
  const IndexRange range = batch_.Part(part);
  if (range.count == 0) return false;
  program.Use();
  glBindVertexArray(batchArray_.Id());
  // The offset is in bytes: a part that starts at index 300 begins 1200 bytes into the buffer.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                 Offset(range.first * sizeof(uint32_t)));
  return true;
}

void SceneRenderer::OpaquePass(int width, int height, DrawStats& stats) {
  // Each program holds its own uniforms, so both are set even if one part is empty;
  // TranslucentPass later draws with the values set here.
  SetLighting(meshProgram_);
  SetLighting(decalMeshProgram_);
  shadowMap_.BindTexture(kShadowUnit);
  decals_.Bind(kDecalUnit);
  UseOpaqueState();
  for (const auto& [program, part] :
       {std::pair{&decalMeshProgram_, BatchPart::Decal}, {&meshProgram_, BatchPart::Plain}})
    if (DrawPart(*program, part)) {
      ++stats.total;
      ++stats.batched;
      stats.triangles += static_cast<int>(batch_.Part(part).count / 3);
    }

  if (!outlines_.empty()) {
    // The hull's far side shows only around the mesh, which covers the rest of it.
    outlineProgram_.Use();
    SetMat4(outlineProgram_, "uViewProjection", view_.viewProjection);
    glUniform2f(outlineProgram_.Uniform("uViewport"), static_cast<float>(width), static_cast<float>(height));
    glCullFace(GL_FRONT);
    glBindVertexArray(outlineArray_.Id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.OutlineIndices().size()), GL_UNSIGNED_INT,
                   nullptr);
    glCullFace(GL_BACK);
    ++stats.total;
    ++stats.batched;
  }

  glBindVertexArray(0);
}

void SceneRenderer::BackdropPass(DrawStats& stats) {
  // Drawn at the far plane after the meshes, so the depth test leaves only the pixels they did not
  // cover to shade.
  backdropProgram_.Use();
  SetVec3(backdropProgram_, "uTop", light.backdropTop);
  SetVec3(backdropProgram_, "uBottom", light.backdropBottom);
  glEnable(GL_DEPTH_TEST);
  // Depth is cleared to the far plane's value, so equality must pass or the backdrop would never
  // show.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindVertexArray(emptyArray_.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  ++stats.total;
}

// Runs after the backdrop, so that the surfaces blend over it as well as over the opaque meshes.
// All of them go through the decal program in one draw.
void SceneRenderer::TranslucentPass(DrawStats& stats) {
  UseTranslucentState();
  if (DrawPart(decalMeshProgram_, BatchPart::Translucent)) ++stats.total;
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

bool SceneRenderer::Prepare(int width, int height, DrawStats& stats) {
  if (!ready_) return false;
  const Camera* camera = Camera::Main(runtime_);
  Collect(camera);
  // After Collect, so the meshes this frame needs come before those made ahead.
  MakeAhead();
  stats.meshes = static_cast<int>(opaque_.size() + translucent_.size());
  // Upload stands first because || would skip it once the flag is set, and the buffers would keep
  // old data.
  batchChanged_ = Upload() || batchChanged_;
  outlinesChanged_ = batch_.OutlinesChanged() || outlinesChanged_;
  view_ = ViewOf(camera, width, height);
  return batchChanged_ || outlinesChanged_ || drawnView_ != view_;
}

void SceneRenderer::Draw(int width, int height, const std::function<void()>& bindTarget, DrawStats& stats) {
  if (!ready_) return;
  // Comes before bindTarget because it binds the shadow map as its target.
  ShadowPass(stats);
  bindTarget();
  // The clear below leaves depth untouched while the mask is off.
  glDepthMask(GL_TRUE);
  glClearColor(light.backdropBottom.x, light.backdropBottom.y, light.backdropBottom.z, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (view_.hasCamera) OpaquePass(width, height, stats);
  BackdropPass(stats);
  if (view_.hasCamera) TranslucentPass(stats);
  // Cleared only here, once the buffers' contents have been drawn.
  batchChanged_ = outlinesChanged_ = false;
  drawnView_ = view_;
}

// Drivers may finish a shader only at its first draw with a given state and target format, so this
// spends that time up front. It also draws into the shadow map, which ShadowPass may keep between
// frames, so it belongs before the first Draw.
void SceneRenderer::WarmUp(const std::function<void()>& bindTarget) {
  if (!ready_) return;
  // Every program in every state its pass draws it with, the decal array and the shadow map bound
  // as they will be.
  const glm::mat4 identity(1.0f);
  shadowMap_.Begin();
  UseShadowState();
  shadowProgram_.Use();
  SetMat4(shadowProgram_, "uLightViewProjection", identity);
  DrawWarmUpTriangle(warmUpBatchArray_);
  glDisable(GL_POLYGON_OFFSET_FILL);
  bindTarget();
  shadowMap_.BindTexture(kShadowUnit);
  decals_.Bind(kDecalUnit);
  for (ShaderProgram* program : {&meshProgram_, &decalMeshProgram_}) {
    program->Use();
    // The identity keeps the triangle's small coordinates as they are, near the middle of the
    // target; SetLighting puts the camera's matrix in before real meshes are drawn.
    SetMat4(*program, "uViewProjection", identity);
  }
  UseOpaqueState();
  for (ShaderProgram* program : {&decalMeshProgram_, &meshProgram_}) {
    program->Use();
    DrawWarmUpTriangle(warmUpBatchArray_);
  }
  outlineProgram_.Use();
  SetMat4(outlineProgram_, "uViewProjection", identity);
  // The outline pass culls front faces, so the warm-up does too, then restores the back for the
  // translucent state, which does not set it.
  glCullFace(GL_FRONT);
  DrawWarmUpTriangle(warmUpOutlineArray_);
  glCullFace(GL_BACK);
  UseTranslucentState();
  decalMeshProgram_.Use();
  DrawWarmUpTriangle(warmUpBatchArray_);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  LogGlErrors("warming up the scene renderer");
}

}  // namespace engine
