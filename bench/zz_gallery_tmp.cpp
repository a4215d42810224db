/*
 * Draws up to a hundred catalogue kinds in a ten by ten grid seen from above and writes the
 * picture as a PNG. The work runs in the constructor of a global object, so before main, and only
 * when GALLERY is set, which gives the output path. The process then exits without reaching main.
 */
#include <cstdlib>
#include <glm/gtc/quaternion.hpp>
#include "engine/platform/window_backend.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/png_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/runtime.h"
#include "game/content/item_catalogue.h"
#include "game/content/item_templates.h"
#include "game/content/looks.h"
namespace {
struct G {
  G() {
    const char* out = getenv("GALLERY");
    if (!out) return;
    // Index of the first kind shown: with FIRST=100 the grid holds kinds 100 to 199, or fewer
    // where the catalogue ends.
    int first = getenv("FIRST") ? atoi(getenv("FIRST")) : 0;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto* runtime = new engine::Runtime;
    engine::WindowBackend::Options o;
    o.width = 1000;
    o.height = 1000;
    o.hidden = true;
    o.vsync = false;
    auto window = engine::WindowBackend::Open(*runtime, o);
    brimlo::InstallLooks(*runtime);
    auto& cam = runtime->CreateObject("cam");
    cam.GetTransform().SetPositionAndRotation({4.5f, 30, 4.5f},
                                              glm::quatLookAtLH(glm::vec3(0, -1, 0.0001f), {0, 0, 1}));
    auto& c = cam.AddComponent<engine::Camera>();
    c.isMain = true;
    c.orthographic = true;
    c.orthographicSize = 5.2f;
    const auto& kinds = brimlo::ItemCatalogue::Kinds();
    for (int i = 0; i < 100 && first + i < (int)kinds.size(); ++i) {
      const auto& k = kinds[first + i];
      auto& o2 = runtime->CreateObject(k.name);
      glm::quat q(1, 0, 0, 0);
      // A quarter turn about x brings the prism's local z axis upright, in line with the view.
      if (k.shape == brimlo::ItemShape::StarPrism || k.shape == brimlo::ItemShape::HeartPrism ||
          k.shape == brimlo::ItemShape::TriPrism)
        q = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
      if (k.shape == brimlo::ItemShape::Cone || k.shape == brimlo::ItemShape::Pyramid)
        q = glm::angleAxis(glm::radians(180.0f), glm::vec3(1, 0, 0));
      // Rows fill from z = 9 downwards: i = 23 lands at x = 3, z = 7.
      o2.GetTransform().SetPositionAndRotation({(float)(i % 10), 0, 9.0f - (float)(i / 10)}, q);
      o2.GetTransform().SetLocalScale(glm::vec3(k.scale * 0.9f));
      if (i == 11 || i == 22) o2.AddComponent<engine::Outline>();
      auto& r = o2.AddComponent<engine::MeshRenderer>();
      r.mesh = brimlo::ItemTemplates::MeshName(k, false);
      r.colour = glm::vec4(brimlo::ColourRgb(k.colour), 1);
    }
    runtime->Frame(1.0 / 60);
    engine::WritePng(out, window->GetRenderer().ReadPixels());
    // Ends the process without unwinding, so the local window is not destroyed.
    exit(0);
  }
} g;
}  // namespace
