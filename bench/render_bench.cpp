// Drawing costs: a full box of items in a window's renderer, on Mesa's software renderer offscreen.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <ctime>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/application.h"
#include "game/content/box_layout.h"
#include "game/content/box_look.h"
#include "game/content/item_catalogue.h"
#include "game/content/item_templates.h"
#include "game/content/looks.h"
#include "offscreen_window.h"
#include "platform/window_backend.h"
#include "render/renderer.h"

namespace {

using namespace brimlo;

// The game's camera over 270 items of 90 kinds piled in the box, one of them outlined.
std::vector<engine::SceneObject*> BuildBox(engine::Runtime& runtime) {
  engine::SceneObject& cameraObject = runtime.CreateObject("camera");
  cameraObject.GetTransform().SetPositionAndRotation(
      BoxLayout::kCameraPosition,
      glm::quatLookAtLH(glm::normalize(BoxLayout::kCameraTarget - BoxLayout::kCameraPosition), {0, 1, 0}));
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = BoxLayout::kCameraFieldOfView;
  camera.isMain = true;

  engine::SceneObject& floor = runtime.CreateObject("floor");
  floor.GetTransform().SetPosition({0, -0.5f, BoxLayout::kCentreZ});
  auto& floorLook = floor.AddComponent<engine::MeshRenderer>();
  floorLook.mesh = BoxLook::kFloorMesh;
  floorLook.castShadows = false;

  std::vector<engine::SceneObject*> items;
  const auto& kinds = ItemCatalogue::Kinds();
  engine::Random& random = runtime.GetRandom();
  for (int i = 0; i < 270; ++i) {
    const ItemKind& kind = kinds[static_cast<std::size_t>((i / 3) * 2 % kinds.size())];
    // Layers of 8 by 12 across the floor, a little jumbled.
    const int layer = i / 96, cell = i % 96;
    const glm::vec3 at(-3.5f + static_cast<float>(cell % 8) + random.Range(-0.2f, 0.2f), 0.5f + 0.9f * layer,
                       BoxLayout::kCentreZ - 5.5f + static_cast<float>(cell / 8) + random.Range(-0.2f, 0.2f));
    const glm::vec3 axis(random.Range(-1.0f, 1.0f), 1.0f, random.Range(-1.0f, 1.0f));
    engine::SceneObject& item = runtime.CreateObject(kind.name);
    item.GetTransform().SetPositionAndRotation(
        at, glm::angleAxis(random.Range(0.0f, 6.28f), glm::normalize(axis)));
    item.GetTransform().SetLocalScale(glm::vec3(kind.scale));
    auto& look = item.AddComponent<engine::MeshRenderer>();
    look.mesh = ItemTemplates::MeshName(kind, false);
    look.colour = glm::vec4(ColourRgb(kind.colour), 1.0f);
    item.AddComponent<engine::Outline>().SetEnabled(i == 200);
    items.push_back(&item);
  }
  return items;
}

double ProcessCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// How the box changes between frames.
enum class Motion {
  // Nothing moves, yet the whole scene is drawn again, shadows and all: the cost of any frame in
  // which something changed, without sending the vertices.
  Redrawn,
  // Nothing moves and the renderer copies the scene it kept: a settled box in the game.
  Still,
  // Every item turns a little, as while they drop: placed, sent and drawn anew.
  Moving,
};

// One frame's draw of the box at 720 x 1280, waited for with glFinish, its edges multisampled or not
// (a graphics card's default; the software renderer's is without, as screenshots draw).
void RenderBox(benchmark::State& state, Motion motion, engine::EdgeSmoothing smoothing) {
  engine::Application runtime;
  auto window = OpenOffscreenWindow(state, runtime, 720, 1280, smoothing);
  if (!window) return;
  const std::vector<engine::SceneObject*> items = BuildBox(runtime);
  engine::Renderer& renderer = window->GetRenderer();
  // The first frame makes the meshes and paints the decals.
  renderer.Draw();
  glFinish();
  const glm::quat turn = glm::angleAxis(0.02f, glm::vec3(0, 1, 0));
  const double cpuBefore = ProcessCpuMilliseconds();
  for (auto _ : state) {
    if (motion == Motion::Moving)
      for (engine::SceneObject* item : items)
        item->GetTransform().SetRotation(turn * item->GetTransform().Rotation());
    if (motion == Motion::Redrawn) renderer.ForgetScene();
    renderer.Draw();
    glFinish();
  }
  // The software renderer's threads do most of the work; this is all of them together.
  state.counters["cpu_ms_all_threads"] =
      (ProcessCpuMilliseconds() - cpuBefore) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["draw_calls"] = renderer.Stats().total;
  state.counters["item_draw_calls"] = renderer.Stats().batched;
  state.counters["triangles"] = renderer.Stats().triangles;
}

void BM_Render_270(benchmark::State& state) {
  RenderBox(state, Motion::Redrawn, engine::EdgeSmoothing::Off);
}
BENCHMARK(BM_Render_270)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Render_270_Still(benchmark::State& state) {
  RenderBox(state, Motion::Still, engine::EdgeSmoothing::Off);
}
BENCHMARK(BM_Render_270_Still)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Render_270_Moving(benchmark::State& state) {
  RenderBox(state, Motion::Moving, engine::EdgeSmoothing::Off);
}
BENCHMARK(BM_Render_270_Moving)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Render_270_Multisampled(benchmark::State& state) {
  RenderBox(state, Motion::Redrawn, engine::EdgeSmoothing::On);
}
BENCHMARK(BM_Render_270_Multisampled)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
