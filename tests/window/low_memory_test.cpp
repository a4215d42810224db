/*
 * Checks what the renderer lets go of when the system reports low memory. The fixture builds a
 * scene with shown, hidden and never drawn content; the test draws it, counts the renderer's
 * caches, sends the warning and counts again. A last frame must match the picture from before, and
 * the final counts show that only visible content was made again.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shape_painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "render/renderer.h"
#include "test_meshes.h"
#include "ui_drawing_fixture.h"

namespace brimlo::testing {
namespace {

// Paints a filled circle as a mask, centred on the bitmap; the two radii used below give decals
// that differ.
engine::Bitmap Disc(int size, float radius) {
  engine::Bitmap b(size, size);
  engine::ShapePainter(b).Mask(engine::shapes::Circle({0, 0}, radius), 0);
  return b;
}

// A floor and a cube with a decal under a camera looking down, a panel, a label and a raw image
// over them; besides, what an earlier screen left: a mesh and its decal made ahead but never
// drawn, and a label and a raw image no longer shown. The unused mesh sorts first, so its decal
// holds the first layer and the cube's must be numbered anew once it goes.
class LowMemory : public UiDrawing {
 protected:
  void SetUp() override {
    UiDrawing::SetUp();
    // A skip inside the base SetUp returns only from that function, so this one must stop by
    // itself when there is no window.
    if (!window) return;
    auto& library = runtime.Module<engine::MeshLibrary>();
    library.Register("floor", [] { return Box({12, 0.2f, 12}); });
    library.Register(
        "cube", [] { return Box(glm::vec3(1.0f), 1.6f); }, "dot");
    // No object uses this mesh, so it and its "ring" decal are held only because they were
    // registered.
    library.Register(
        "anchor", [] { return Box(glm::vec3(1.0f), 1.6f); }, "ring");
    library.RegisterDecal("dot", [](int size) { return Disc(size, 0.5f); });
    library.RegisterDecal("ring", [](int size) { return Disc(size, 0.3f); });
    engine::SceneObject& eye = runtime.CreateObject("camera");
    eye.GetTransform().SetPositionAndRotation({0, 20, 0}, glm::quatLookAtLH(glm::vec3(0, -1, 0), {0, 0, 1}));
    eye.AddComponent<engine::Camera>().isMain = true;
    AddMesh("floor", {0, -0.1f, 0}, {0.6f, 0.6f, 0.6f, 1});
    AddMesh("cube", {2, 3, 1}, {0.8f, 0.1f, 0.1f, 1});

    engine::Canvas& canvas = MakeCanvas();
    auto& panel = Element(canvas.Object(), {10, 10}, {80, 40}).AddComponent<engine::Image>();
    panel.sprite = "panel";
    panel.color = {0.2f, 0.4f, 0.9f, 1};
    Element(canvas.Object(), {10, 60}, {120, 30}).AddComponent<engine::TextLabel>().SetText("Level 3");
    auto picture = std::make_shared<engine::Bitmap>(8, 8);
    std::fill(picture->pixels.begin(), picture->pixels.end(), uint8_t{200});
    // Both images share one bitmap, as does the hidden one below, yet the test expects three
    // textures: one for each image, not one for each picture.
    for (engine::SceneObject* raw :
         {&Element(canvas.Object(), {120, 120}, {40, 40}), &Element(canvas.Object(), {20, 120}, {40, 40})}) {
      auto& image = raw->AddComponent<engine::RawImage>();
      image.color = {1, 1, 1, 1};
      image.SetPicture(picture);
    }
    gone = &Element(canvas.Object(), {10, 150}, {120, 30});
    gone->AddComponent<engine::TextLabel>().SetText("Shown before");
    // Lies exactly over the second raw image, which comes into view once this one is hidden.
    goneRaw = &Element(canvas.Object(), {20, 120}, {40, 40});
    goneRaw->AddComponent<engine::RawImage>().SetPicture(picture);
  }

  void AddMesh(const char* mesh, glm::vec3 at, glm::vec4 colour) {
    engine::SceneObject& object = runtime.CreateObject(mesh);
    object.GetTransform().SetPosition(at);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.colour = colour;
  }
  engine::SceneObject& Element(engine::SceneObject& parent, glm::vec2 at, glm::vec2 size) {
    return Rect(parent, at, size).Object();
  }
  engine::Renderer::Caches Held() const { return window->GetRenderer().Held(); }

  engine::SceneObject* gone = nullptr;
  engine::SceneObject* goneRaw = nullptr;
};

TEST_F(LowMemory, TheWarningFreesWhatIsNotShownOnceAndTheNextFrameLooksTheSame) {
  // Drawn with everything visible, so that the label and raw image hidden next have cache entries
  // to lose.
  DrawFrame();
  gone->SetActive(false);
  goneRaw->SetActive(false);
  DrawFrame();
  // The reference picture is taken with both already hidden, so it shows just what the frame after
  // the warning must show.
  const engine::Bitmap before = DrawFrame();
  const engine::Renderer::Caches held = Held();
  // Three models are the floor, the cube and the undrawn anchor; two decals are "dot" and "ring".
  // The two texts and three raw textures still include the hidden ones, so hiding alone frees
  // nothing.
  ASSERT_EQ(held.models, 3u);
  ASSERT_EQ(held.decals, 2u);
  ASSERT_GT(held.sprites, 1u) << "the plain sprites are painted ahead";
  ASSERT_EQ(held.texts, 2u);
  ASSERT_EQ(held.rawImageTextures, 3u);

  // Starts before the event is pushed, because the warning may be answered during the push itself,
  // ahead of PumpEvents.
  engine::log::Capture log;
  SDL_Event warning{};
  warning.type = SDL_APP_LOWMEMORY;
  ASSERT_EQ(SDL_PushEvent(&warning), 1);
  window->PumpEvents();
  const std::vector<std::string> lines = log.Lines();
  const auto warnings = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("Memory runs low") != std::string::npos;
  });
  EXPECT_EQ(warnings, 1) << "answered at once, and its queued copy passed over";
  const engine::Renderer::Caches released = Held();
  // Only the anchor goes, 3 to 2. Decals, sprites and texts drop to zero even where still shown,
  // since they can be painted again from their sources.
  EXPECT_EQ(released.models, 2u) << "the floor and the cube stay made";
  EXPECT_EQ(released.decals, 0u);
  EXPECT_EQ(released.sprites, 0u);
  EXPECT_EQ(released.texts, 0u);
  // The hidden image's texture goes and the two visible ones stay, 3 to 2.
  EXPECT_EQ(released.rawImageTextures, 2u);

  const engine::Bitmap after = DrawFrame();
  // Compares every pixel exactly, so a decal, sprite or text rebuilt wrongly or put in the wrong
  // layer would show.
  EXPECT_TRUE(after.pixels == before.pixels) << "the next frame makes again what it shows";
  const engine::Renderer::Caches rebuilt = Held();
  EXPECT_EQ(rebuilt.models, 2u) << "what was never drawn is not made ahead again";
  // Only the cube's "dot" returns; "ring" belongs to the anchor, which is not drawn.
  EXPECT_EQ(rebuilt.decals, 1u);
  EXPECT_LT(rebuilt.sprites, held.sprites) << "only those shown are painted again";
  // "Level 3" is back, while the hidden label's text stays freed.
  EXPECT_EQ(rebuilt.texts, 1u);
}

}  // namespace
}  // namespace brimlo::testing
