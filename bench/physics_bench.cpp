// One physics step with the game's heaviest load: 270 unit boxes dropped one per 1/60 s step, all
// from one point above an 8 × 12 box, first in plain Bullet with its default settings, then as
// engine components through PhysicsWorld and the frame loop (transform sync, write-back, triggers).
// "Drop" times the steps of the first 3 s; "Settled" the steps once the pile sleeps (after 15 s).
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "step_timer.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/random.h"
#include "engine/scene/application.h"

namespace {

constexpr int kBodies = 270;
constexpr double kStep = 1.0 / 60.0;
constexpr int kDropSteps = 180;
constexpr int kSettleSteps = 900;
const glm::vec3 kSpawnPoint(0, 11, 0);

struct Block {
  glm::vec3 center;
  glm::vec3 size;
};
// Floor and walls 10 high around an inside of 8 × 12.
const Block kBox[] = {{{0, -0.5f, 0}, {10, 1, 14}},
                      {{-4.5f, 5, 0}, {1, 10, 14}},
                      {{4.5f, 5, 0}, {1, 10, 14}},
                      {{0, 5, -6.5f}, {10, 10, 1}},
                      {{0, 5, 6.5f}, {10, 10, 1}}};

// The game spawns items with a random rotation; the same seed gives both variants the same ones.
class Rotations {
 public:
  glm::quat Next() {
    const glm::vec3 axis(random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f),
                         random_.Range(-1.0f, 1.0f) + 2.0f);
    return glm::angleAxis(random_.Range(0.0f, 6.2831853f), glm::normalize(axis));
  }

 private:
  engine::Random random_{7};
};

class PlainBulletBox {
 public:
  PlainBulletBox() {
    world_.setGravity(btVector3(0, -9.81f, 0));
    for (const Block& block : kBox)
      Add(std::make_unique<btBoxShape>(btVector3(block.size.x, block.size.y, block.size.z) * 0.5f), 0,
          btTransform(btQuaternion::getIdentity(),
                      btVector3(block.center.x, block.center.y, block.center.z)));
  }
  ~PlainBulletBox() {
    for (auto& body : bodies_) world_.removeRigidBody(body.get());
  }
  void Spawn() {
    const glm::quat q = rotations_.Next();
    Add(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)), 1,
        btTransform(btQuaternion(q.x, q.y, q.z, q.w),
                    btVector3(kSpawnPoint.x, kSpawnPoint.y, kSpawnPoint.z)));
  }
  void Step() { world_.stepSimulation(static_cast<btScalar>(kStep)); }
  int Awake() const {
    return static_cast<int>(std::count_if(
        bodies_.begin(), bodies_.end(), [](const auto& b) { return !b->isStaticObject() && b->isActive(); }));
  }

 private:
  void Add(std::unique_ptr<btBoxShape> shape, btScalar mass, const btTransform& pose) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    motions_.push_back(std::make_unique<btDefaultMotionState>(pose));
    bodies_.push_back(std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, motions_.back().get(), shape.get(), inertia)));
    shapes_.push_back(std::move(shape));
    world_.addRigidBody(bodies_.back().get());
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<btBoxShape>> shapes_;
  std::vector<std::unique_ptr<btDefaultMotionState>> motions_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  Rotations rotations_;
};

class EngineBox {
 public:
  EngineBox() {
    engine::SceneObject& walls = runtime_.CreateObject("walls");
    for (const Block& block : kBox) {
      engine::SceneObject& wall = runtime_.CreateObject("wall", &walls);
      wall.GetTransform().SetPosition(block.center);
      wall.AddComponent<engine::BoxCollider>(block.size);
    }
    spawnPoint_.GetTransform().SetPosition(kSpawnPoint);
  }
  void Spawn() {
    engine::SceneObject& item = runtime_.CreateObject("item", &spawnPoint_);
    item.GetTransform().SetRotation(rotations_.Next());
    item.AddComponent<engine::BoxCollider>();
    item.AddComponent<engine::RigidBody>();
  }
  void Step() { runtime_.Frame(kStep); }
  int Awake() const { return physics_.AwakeBodyCount(); }

 private:
  engine::Application runtime_;
  engine::PhysicsWorld& physics_ = runtime_.Module<engine::PhysicsWorld>();
  engine::SceneObject& spawnPoint_ = runtime_.CreateObject("spawnPoint");
  Rotations rotations_;
};

// Runs steps as the game does: a new body before each of the first 270.
template <class Box>
struct Scenario {
  Box box;
  int steps = 0;
  void Prepare() {
    if (steps < kBodies) box.Spawn();
  }
  void Step() {
    box.Step();
    ++steps;
  }
};

template <class Box>
void TimeSteps(benchmark::State& state, bool settled) {
  std::unique_ptr<Scenario<Box>> scenario;
  StepTimer timer;
  for (auto _ : state) {
    if (!scenario || (!settled && scenario->steps == kDropSteps)) {
      scenario.reset();
      scenario = std::make_unique<Scenario<Box>>();
      if (settled)
        while (scenario->steps < kSettleSteps) {
          scenario->Prepare();
          scenario->Step();
        }
    }
    scenario->Prepare();
    timer.Time(state, [&] { scenario->Step(); });
  }
  timer.Report(state);
  state.counters["awake"] = scenario->box.Awake();
}

void BM_PlainBullet_Drop270(benchmark::State& state) {
  TimeSteps<PlainBulletBox>(state, false);
}
void BM_PlainBullet_Settled270(benchmark::State& state) {
  TimeSteps<PlainBulletBox>(state, true);
}
void BM_Physics_Drop270(benchmark::State& state) {
  TimeSteps<EngineBox>(state, false);
}
void BM_Physics_Settled270(benchmark::State& state) {
  TimeSteps<EngineBox>(state, true);
}

// Whole drop windows, so that every run sees the same mix of early and late steps.
BENCHMARK(BM_PlainBullet_Drop270)->UseManualTime()->Iterations(3 * kDropSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainBullet_Settled270)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Physics_Drop270)->UseManualTime()->Iterations(3 * kDropSteps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Physics_Settled270)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
