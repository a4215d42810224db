#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/outline.h"
#include "engine/render/shape_painter.h"
#include "engine/ui/particle_effect.h"
#include "gl_fixture.h"
#include "render/edge_smoothing.h"
#include "test_meshes.h"

namespace brimlo::testing {
namespace {

// A grey floor, a red cube hovering over it and a camera looking straight down, +z up the screen.
class SceneDrawing : public GlFixture {
 protected:
  void SetUp() override {
    OpenWindow(200, 200);
    if (!window) return;
    auto& library = runtime.Module<engine::MeshLibrary>();
    library.Register("floor", [] { return Box({10, 0.1f, 10}); });
    library.Register(
        "cube", [] { return Box(glm::vec3(1.0f), 1.6f); }, "dot");
    library.Register("pane", [] { return Box({3, 0.05f, 3}); });
    library.RegisterDecal("dot", [](int size) {
      engine::Bitmap b(size, size);
      engine::ShapePainter(b).Mask(engine::shapes::Circle({0, 0}, 0.5f), 0);
      return b;
    });
    engine::SceneObject& eye = runtime.CreateObject("camera");
    eye.GetTransform().SetPositionAndRotation({0, 20, 0}, glm::quatLookAtLH(glm::vec3(0, -1, 0), {0, 0, 1}));
    camera = &eye.AddComponent<engine::Camera>();
    camera->isMain = true;
    camera->fieldOfView = 40;
    floor = &Add("floor", {0, -0.1f, 0}, {0.6f, 0.6f, 0.6f, 1});
    floor->castShadows = false;
    cube = &Add("cube", {2, 3, 1}, {0.8f, 0.1f, 0.1f, 1});
    window->GetRenderer().Light().towardsLight = glm::normalize(glm::vec3(1, 1, 0));
  }

  engine::MeshRenderer& Add(const char* mesh, glm::vec3 at, glm::vec4 colour) {
    engine::SceneObject& object = runtime.CreateObject(mesh);
    object.GetTransform().SetPosition(at);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.colour = colour;
    return renderer;
  }

  glm::ivec2 ScreenOf(glm::vec3 world) const {
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    return {static_cast<int>(p.x), static_cast<int>(p.y)};
  }
  float BrightnessAt(const engine::Bitmap& picture, glm::vec3 world) const {
    const glm::ivec2 p = ScreenOf(world);
    return Brightness(picture, p.x, p.y);
  }
  glm::ivec3 PixelOf(const engine::Bitmap& picture, glm::vec3 world) const {
    const glm::ivec2 p = ScreenOf(world);
    return PixelAt(picture, p.x, p.y);
  }

  engine::Camera* camera = nullptr;
  engine::MeshRenderer* floor = nullptr;
  engine::MeshRenderer* cube = nullptr;
};

TEST_F(SceneDrawing, ACasterShadowsTheFloorAwayFromTheLightAndTheShadowFollowsIt) {
  // The light comes from +x at 45 degrees: the cube, 2 to 4 up, shades the floor 2 to 4 towards -x.
  engine::Bitmap picture = DrawFrame();
  const float lit = BrightnessAt(picture, {5, 0, -4});
  EXPECT_LT(BrightnessAt(picture, {2 - 3, 0, 1}), 0.75f * lit);
  EXPECT_GT(BrightnessAt(picture, {2 + 2.5f, 0, 1}), 0.95f * lit) << "the light side is lit";
  // Frames in which nothing moves keep the shadow; a moved caster moves it.
  DrawFrame();
  picture = DrawFrame();
  EXPECT_LT(BrightnessAt(picture, {2 - 3, 0, 1}), 0.75f * lit);
  cube->Object().GetTransform().SetPosition({2, 3, -3});
  picture = DrawFrame();
  EXPECT_GT(BrightnessAt(picture, {2 - 3, 0, 1}), 0.95f * lit);
  EXPECT_LT(BrightnessAt(picture, {2 - 3, 0, -3}), 0.75f * lit);
}

TEST_F(SceneDrawing, TheDecalShowsInAnInkThatStandsOutFromTheColour) {
  const engine::Bitmap picture = DrawFrame();
  const glm::ivec3 centre = PixelOf(picture, {2, 4, 1});
  const glm::ivec3 body = PixelOf(picture, {2.7f, 4, 1.7f});
  EXPECT_GT(body.x, body.y + 60) << "red around the mark";
  // A dark red takes light ink.
  EXPECT_GT(centre.y, 200);
  EXPECT_GT(centre.z, 200);
}

TEST_F(SceneDrawing, AnEnabledOutlineRingsItsObjectInItsColour) {
  auto& outline = cube->Object().AddComponent<engine::Outline>();
  outline.colour = {0, 1, 0, 1};
  outline.width = 4;
  // The cube's top face on the screen, where the ring must lie close around.
  const glm::ivec2 lo = ScreenOf({1, 4, 2}), hi = ScreenOf({3, 4, 0});
  auto ring = [&](const engine::Bitmap& picture, int& strays) {
    int green = 0;
    strays = 0;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        const glm::ivec3 c = PixelAt(picture, x, y);
        if (c.y < 200 || c.x > 60 || c.z > 60) continue;
        ++green;
        strays += x < lo.x - 8 || x > hi.x + 8 || y < lo.y - 8 || y > hi.y + 8;
      }
    return green;
  };
  int strays = 0;
  // About four pixels wide round a square some 34 pixels across, less what its own sides hide.
  EXPECT_GT(ring(DrawFrame(), strays), 4 * 34 * 2);
  EXPECT_EQ(strays, 0);
  outline.SetEnabled(false);
  EXPECT_EQ(ring(DrawFrame(), strays), 0);
}

TEST_F(SceneDrawing, TranslucentMeshesBlendOverWhatLiesBehind) {
  const glm::ivec3 bare = PixelOf(DrawFrame(), {2.7f, 4, 1.7f});
  Add("pane", {2, 6, 1}, {1, 1, 1, 0.5f});
  const glm::ivec3 veiled = PixelOf(DrawFrame(), {2.7f, 4, 1.7f});
  EXPECT_GT(veiled.y, bare.y + 60) << "white shows over the red";
  EXPECT_GT(veiled.x, veiled.y) << "and the red through the white";
}

TEST_F(SceneDrawing, AParticleEffectBurstsWhereItsObjectIsUntilItEnds) {
  cube->SetEnabled(false);
  engine::SceneObject& burst = runtime.CreateObject("burst");
  burst.GetTransform().SetPosition({-4, 2, -4});
  burst.AddComponent<engine::ParticleEffect>().duration = 1;
  auto sparks = [&](const engine::Bitmap& picture) {
    const glm::ivec2 at = ScreenOf({-4, 2, -4});
    int bright = 0;
    for (int y = std::max(0, at.y - 40); y < std::min(200, at.y + 40); ++y)
      for (int x = std::max(0, at.x - 40); x < std::min(200, at.x + 40); ++x) {
        const glm::ivec3 c = PixelAt(picture, x, y);
        bright += c.x > 200 && c.y > 170;
      }
    return bright;
  };
  DrawFrame();
  for (int i = 0; i < 20; ++i) runtime.Frame(1.0 / 60);
  EXPECT_GT(sparks(DrawFrame()), 20);
  for (int i = 0; i < 60; ++i) runtime.Frame(1.0 / 60);
  EXPECT_EQ(sparks(DrawFrame()), 0);
}

// The largest difference of a colour channel between two pictures of the same size.
int LargestDifference(const engine::Bitmap& a, const engine::Bitmap& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i)
    largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
  return largest;
}

TEST_F(SceneDrawing, AStillSceneIsKeptAsDrawnAndWhatItShowsChangingDrawsItAnew) {
  engine::SceneLight& light = window->GetRenderer().Light();
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a mesh recoloured",
       [&] {
         cube->colour = {0.1f, 0.3f, 0.9f, 1};
       }},
      {"the light turned", [&] { light.towardsLight = glm::normalize(glm::vec3(-1, 1, 0.5f)); }},
      {"the light dimmed", [&] { light.colour *= 0.5f; }},
      {"the camera moved",
       [&] {
         camera->GetTransform().SetPosition({1, 24, 0});
       }},
      {"the camera widened", [&] { camera->fieldOfView = 60; }},
      {"an outline enabled", [&] { cube->Object().AddComponent<engine::Outline>(); }},
      // Seen past the floor's edges now that the camera is higher and wider.
      {"the backdrop",
       [&] {
         light.backdropTop = {1, 0, 0};
       }},
  };
  // A changed scene is drawn, the first frame that stays the same is drawn again to be kept (into a
  // buffer of its own, which may round a channel the other way), and the frames after it show the
  // kept one.
  engine::Bitmap changed = DrawFrame();
  for (const auto& [what, change] : changes) {
    const engine::Bitmap drawn = DrawFrame();
    EXPECT_LE(LargestDifference(drawn, changed), 1) << what;
    const engine::Bitmap kept = DrawFrame();
    EXPECT_EQ(window->GetRenderer().Stats().batched, 0) << what << ": nothing changed, nothing drawn";
    EXPECT_EQ(kept.pixels, drawn.pixels) << what;
    change();
    changed = DrawFrame();
    EXPECT_GT(LargestDifference(changed, kept), 8) << what;
  }
}

TEST_F(SceneDrawing, TheFirstFrameShowsNoTraceOfTheShadersWarmingUp) {
  // The warm-up draws its triangles in the middle of the target, over the floor here.
  const engine::Bitmap first = DrawFrame();
  window->GetRenderer().ForgetScene();
  const engine::Bitmap again = DrawFrame();
  EXPECT_LE(LargestDifference(first, again), 1);
  EXPECT_GT(Brightness(first, 100, 100), 0.2f) << "the lit floor shows there";
}

TEST_F(SceneDrawing, WithAPresenterEachFrameIsPresentedWhenTheNextIsDrawnAndTheLastAtTheEnd) {
  engine::Renderer& renderer = window->GetRenderer();
  int presented = 0;
  renderer.SetPresenter([&presented] { ++presented; });
  const engine::Bitmap first = DrawFrame();
  EXPECT_EQ(presented, 0) << "the first frame waits for the second";
  DrawFrame();
  renderer.SetVisible(false);
  DrawFrame();
  EXPECT_EQ(presented, 1) << "an undrawn frame presents nothing";
  renderer.SetVisible(true);
  cube->colour = {0.1f, 0.3f, 0.9f, 1};
  const engine::Bitmap recoloured = DrawFrame();
  EXPECT_EQ(presented, 2);
  EXPECT_GT(LargestDifference(first, recoloured), 8) << "the picture read is the frame just drawn";
  renderer.PresentPending();
  renderer.PresentPending();
  EXPECT_EQ(presented, 3) << "the last frame once, at the end";
}

TEST_F(SceneDrawing, AnUnknownMeshIsLeftOutWithOneLogLine) {
  engine::log::Capture capture;
  Add("no such mesh", {0, 5, 0}, {1, 1, 1, 1});
  DrawFrame();
  DrawFrame();
  int lines = 0;
  for (const std::string& line : capture.Lines()) lines += line.find("no such mesh") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(SceneDrawing, AHundredsOfMeshesTakeAHandfulOfDrawCalls) {
  for (int i = 0; i < 270; ++i) {
    auto& item =
        Add("cube", {-8 + 0.6f * static_cast<float>(i % 27), 1, -8 + 1.6f * static_cast<float>(i / 27)},
            {0.2f, 0.5f, 0.9f, 1});
    item.Object().GetTransform().SetLocalScale(glm::vec3(0.25f));
    if (i == 7) item.Object().AddComponent<engine::Outline>();
  }
  DrawFrame();
  const engine::DrawStats& stats = window->GetRenderer().Stats();
  EXPECT_EQ(stats.meshes, 272);
  // The shadow pass, the lit pass in two parts (the triangles that show a decal and the others)
  // and the outline: the same whatever the number of meshes.
  EXPECT_EQ(stats.batched, 4);
  EXPECT_LE(stats.total, 7);
}

}  // namespace
}  // namespace brimlo::testing

namespace brimlo::testing {
namespace {

// A flat red square turned 30 degrees on a flat grey floor, seen from straight above, no shadows.
class EdgeDrawing : public GlFixture, public ::testing::WithParamInterface<engine::EdgeSmoothing> {
 protected:
  void SetUp() override {
    OpenWindow(160, 160, false, GetParam());
    if (!window) return;
    auto& library = runtime.Module<engine::MeshLibrary>();
    library.Register("slab", [] { return Box({1, 0.1f, 1}); });
    engine::SceneObject& eye = runtime.CreateObject("camera");
    eye.GetTransform().SetPositionAndRotation({0, 10, 0}, glm::quatLookAtLH(glm::vec3(0, -1, 0), {0, 0, 1}));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.orthographicSize = 3;
    for (auto [at, size, colour] : {std::tuple{glm::vec3(0, -0.2f, 0), 5.0f, glm::vec4(0.5f, 0.5f, 0.5f, 1)},
                                    std::tuple{glm::vec3(0, 0, 0), 1.0f, glm::vec4(0.9f, 0.1f, 0.1f, 1)}}) {
      engine::SceneObject& object = runtime.CreateObject("slab");
      object.GetTransform().SetPositionAndRotation(at,
                                                   glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
      object.GetTransform().SetLocalScale(glm::vec3(size, 1, size));
      auto& renderer = object.AddComponent<engine::MeshRenderer>();
      renderer.mesh = "slab";
      renderer.colour = colour;
    }
    window->GetRenderer().Light().shadowStrength = 0;
  }

  // Pixels on the middle row between the grey floor and the red square: edge blends. Grey has as
  // much red as green and the square far more, whatever the light does to either.
  int Blends() {
    const engine::Bitmap picture = DrawFrame();
    int blends = 0;
    for (int x = 0; x < 160; ++x) {
      const glm::ivec3 c = PixelAt(picture, x, 80);
      blends += c.x - c.y > 25 && c.x - c.y < 160;
    }
    return blends;
  }
};

TEST_P(EdgeDrawing, MultisamplingSmoothsEdgesAndOnlyThen) {
  const bool software = engine::IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  const bool smoothed =
      GetParam() == engine::EdgeSmoothing::On || (GetParam() == engine::EdgeSmoothing::Auto && !software);
  EXPECT_EQ(window->SceneSamples(), smoothed ? 4 : 0) << "software renderer: " << software;
  const int drawn = Blends();
  if (smoothed)
    EXPECT_GE(drawn, 2) << "both edges of the square blend into the floor";
  else
    EXPECT_EQ(drawn, 0);
  EXPECT_EQ(Blends(), drawn) << "a still scene is kept as it was drawn";
}

INSTANTIATE_TEST_SUITE_P(Smoothing, EdgeDrawing,
                         ::testing::Values(engine::EdgeSmoothing::Off, engine::EdgeSmoothing::On,
                                           engine::EdgeSmoothing::Auto));

}  // namespace
}  // namespace brimlo::testing
