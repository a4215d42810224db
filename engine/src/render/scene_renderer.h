#pragma once
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "render/decal_atlas.h"
#include "render/draw_stats.h"
#include "render/gl.h"
#include "render/mesh_batch.h"
#include "render/scene_light.h"
#include "render/shader_program.h"
#include "render/shadow_map.h"

namespace engine {

class Camera;
class Component;
class MeshLibrary;
class Runtime;

// Draws the 3D scene of a runtime into the bound framebuffer: every active MeshRenderer in one
// batch — shadow casters into the shadow map, the opaque meshes lit, outlines around objects whose
// Outline is enabled — then the backdrop behind them and translucent meshes from the back.
class SceneRenderer {
 public:
  SceneRenderer(Runtime& runtime, GlFlavour flavour);
  bool Ready() const { return ready_; }

  // Gathers the frame's meshes for a target of that size and sends what changed of them; returns
  // whether the picture differs from the one the last Draw made.
  bool Prepare(int width, int height, DrawStats& stats);
  // Draws what Prepare gathered with the main camera (just the backdrop without one) into the
  // target, which must be bound; the shadow pass binds its own framebuffer, then `bindTarget` puts
  // the target back.
  void Draw(int width, int height, const std::function<void()>& bindTarget, DrawStats& stats);
  // Counts the scene as changed: the next Prepare reports a new picture and the next Draw makes the
  // shadow map again.
  void Forget() { batchChanged_ = true; }
  // Draws a tiny triangle with every program in every state its pass uses into the target that
  // `bindTarget` binds (and into the shadow map), so that a driver that compiles its shaders for
  // each state and target (llvmpipe takes 100 ms or more) does so now and not in the first frame
  // that shows a level's items. The next Draw into either clears what it left.
  void WarmUp(const std::function<void()>& bindTarget);
  // Frees what is made again on demand: the models and decals the last frame did not draw (those
  // it drew are painted again) and the batch's kept vertices. The next Prepare rebuilds what it
  // needs; the models registered but never drawn are no longer made ahead.
  void ReleaseUnused();
  std::size_t MadeModels() const;
  std::size_t PaintedDecals() const { return decals_.Painted(); }

  SceneLight light;

 private:
  // A draw of the frame before batching, with what it is sorted by.
  struct Entry {
    MeshDraw draw;
    std::shared_ptr<Component> source;
    uint64_t version;
    float distance;
  };
  struct OutlineDraw {
    MeshDraw draw;
    glm::vec4 colour;
    float width;
  };
  // Everything besides the batch that the picture depends on.
  struct View {
    glm::ivec2 size{0};
    bool hasCamera = false;
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    float decalLevel = 0;
    SceneLight light;
    bool operator==(const View&) const = default;
  };
  // Makes registered meshes and paints their decals ahead of their first draw, for a short while
  // each frame until every one is ready: a level's start then finds its items' looks made.
  void MakeAhead();
  void Collect(const Camera* camera);
  // Sends the frame's batch; returns whether it differs from the last frame's.
  bool Upload();
  View ViewOf(const Camera* camera, int width, int height) const;
  // The mip level of the decals that suits how large they show on the screen.
  float DecalLevel(const Camera& camera, int height) const;
  void ShadowPass(DrawStats& stats);
  // The lighting's uniforms, the same in both mesh programs.
  void SetLighting(ShaderProgram& program);
  // The part of the batch's lit triangles with `program`; true if it had any.
  bool DrawPart(ShaderProgram& program, BatchPart part);
  // The lit meshes and the outlines.
  void OpaquePass(int width, int height, DrawStats& stats);
  void BackdropPass(DrawStats& stats);
  void TranslucentPass(DrawStats& stats);

  Runtime& runtime_;
  MeshLibrary& library_;
  DecalAtlas decals_;
  ShadowMap shadowMap_;
  ShaderProgram meshProgram_, decalMeshProgram_, shadowProgram_, outlineProgram_, backdropProgram_;
  GlObject batchArray_, batchVertices_, batchIndices_;
  GlObject shadowArray_, shadowVertices_, shadowIndices_;
  GlObject outlineArray_, outlineVertices_, outlineIndices_;
  GlObject emptyArray_;
  GlObject warmUpBatchArray_, warmUpBatchVertices_, warmUpBatchIndices_;
  GlObject warmUpOutlineArray_, warmUpOutlineVertices_, warmUpOutlineIndices_;
  bool ready_ = false;
  bool everythingMade_ = false;

  std::vector<Entry> opaque_, translucent_;
  std::vector<OutlineDraw> outlines_;
  std::vector<WorldBox> casterBoxes_, receiverBoxes_;
  MeshBatch batch_;
  // What changed since the last Draw, the view that Prepare found and the one the last Draw used
  // (none before the first).
  bool batchChanged_ = true;
  bool outlinesChanged_ = true;
  View view_;
  std::optional<View> drawnView_;
  glm::mat4 lightViewProjection_{1.0f};
  bool shadowsThisFrame_ = false;
  glm::vec3 shadowLight_{0.0f};
  // The decals' mean printed size in world units and their mean distance from the camera.
  float decalWorldSize_ = 0, decalDistance_ = 0;
};

}  // namespace engine
