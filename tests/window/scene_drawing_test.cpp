#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/outline.h"
#include "gl_fixture.h"
#include "engine/platform/screen.h"
#include "engine/render/png_file.h"

namespace brimlo::testing {
namespace {

engine::MeshData Box(glm::vec3 half) {
  engine::MeshBuilder b;
  engine::meshes::RoundedBox(b, half, 0, 1);
  return b.Build();
}

// A floor, a cube hovering over it and a camera looking straight down.
class SceneDrawing : public GlFixture {
 protected:
  void SetUp() override {
    OpenWindow(200, 200);
    if (!window) return;
    auto& library = runtime.Module<engine::MeshLibrary>();
    library.Register("floor", [] { return Box({10, 0.1f, 10}); });
    library.Register("cube", [] { return Box(glm::vec3(1.0f)); }, {}, [] { return Box(glm::vec3(1.0f)); });
    engine::SceneObject& eye = runtime.CreateObject("camera");
    eye.GetTransform().SetPositionAndRotation({0, 20, 0}, glm::quatLookAtLH(glm::vec3(0, -1, 0), {0, 0, 1}));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.isMain = true;
    camera.fieldOfView = 40;
    floor = &Add("floor", {0, -0.1f, 0}, {0.9f, 0.9f, 0.9f, 1});
    floor->castShadows = false;
    cube = &Add("cube", {2, 3, 1}, {0.9f, 0.2f, 0.2f, 1});
    auto& light = window->GetRenderer().Light();
    light.towardsLight = glm::normalize(glm::vec3(1, 1, 0));
  }

  engine::MeshRenderer& Add(const char* mesh, glm::vec3 at, glm::vec4 colour) {
    engine::SceneObject& object = runtime.CreateObject(mesh);
    object.GetTransform().SetPosition(at);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.colour = colour;
    return renderer;
  }

  engine::MeshRenderer* floor = nullptr;
  engine::MeshRenderer* cube = nullptr;
};

TEST_F(SceneDrawing, ACasterDarkensTheFloorAwayFromTheLight) {
  const engine::Bitmap picture = DrawFrame();
  engine::WritePng("/tmp/shot1/unit.png", picture);
  const engine::Camera& camera = *engine::Camera::Main(runtime);
  // The light comes from +x and above: the shadow of a cube 3 up falls 3 towards -x.
  const glm::vec3 shadowAt = camera.WorldToScreenPoint({-3, 0, 0});
  const glm::vec3 litAt = camera.WorldToScreenPoint({3.5f, 0, 3.5f});
  for (auto [x, y] : {std::pair{58, 100}, std::pair{148, 52}, std::pair{10, 10}, std::pair{100, 100}}) { auto c = PixelAt(picture, x, y); printf("%d %d: %d %d %d\n", x, y, c.x, c.y, c.z); }
  EXPECT_LT(Brightness(picture, int(shadowAt.x), int(shadowAt.y)),
            0.75f * Brightness(picture, int(litAt.x), int(litAt.y)));
}

}  // namespace
}  // namespace brimlo::testing
