/*
 * Turns the catalogue's kinds into templates whose prefab callback adds the components of an item
 * to a scene object. The ordinary and tutorial lists are filled once, when Get is first called,
 * and keep the catalogue's order. Nothing is added to an object until its callback runs, so the
 * template and the kind it refers to must both still exist then.
 */
#include "game/content/item_templates.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/scene_object.h"
#include "game/content/item_catalogue.h"
#include "game/gameplay/item_touch.h"

namespace brimlo {
namespace {

// Balls and capsules lying on their side roll to a stop, so that a pile soon sleeps. Boxes do not
// roll: friction against turning would only add rows to every contact's solve.
constexpr float kRollingFriction = 0.03f;

float RollingFrictionOf(const ItemCollider& collider) {
  return collider.type == ItemCollider::Type::Box ? 0.0f : kRollingFriction;
}

void AddCollider(engine::SceneObject& object, const ItemCollider& collider) {
  switch (collider.type) {
    case ItemCollider::Type::Box:
      // The box component is given whole sides: a ring's half extents of 0.44, 0.22 and 0.44
      // become 0.88, 0.44 and 0.88.
      object.AddComponent<engine::BoxCollider>(collider.halfExtents * 2.0f);
      break;
    case ItemCollider::Type::Sphere:
      object.AddComponent<engine::SphereCollider>(collider.radius);
      break;
    case ItemCollider::Type::Capsule:
      object.AddComponent<engine::CapsuleCollider>(collider.radius, collider.height);
      break;
  }
}

std::unique_ptr<ItemTemplate> MakeTemplate(const ItemKind& kind, bool tutorial) {
  auto made = std::make_unique<ItemTemplate>();
  made->mode = kind.mode;
  made->ID = kind.id;
  // The template lives on the heap, so this pointer stays good when the unique_ptr moves into a
  // list. The callback also holds `kind` by reference, so callers must pass a catalogue entry, not
  // a temporary.
  const ItemTemplate* self = made.get();
  made->prefab.name = kind.name;
  made->prefab.build = [self, &kind, tutorial](engine::SceneObject& object) {
    object.GetTransform().SetLocalScale(glm::vec3(kind.scale));
    object.SetLayer(ItemTouch::kItemLayer);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = ItemTemplates::MeshName(kind, tutorial);
    renderer.colour = glm::vec4(ColourRgb(kind.colour), 1.0f);
    object.AddComponent<engine::RigidBody>(kind.mass).SetRollingFriction(RollingFrictionOf(kind.collider));
    AddCollider(object, kind.collider);
    object.AddComponent<engine::Outline>();
    auto& touch = object.AddComponent<ItemTouch>();
    // Read from the template when the object is built, so a later change to its ID or mode reaches
    // objects built after it.
    touch.ID = self->ID;
    touch.mode = self->mode;
  };
  return made;
}

}  // namespace

ItemTemplates& ItemTemplates::Get() {
  static ItemTemplates templates;
  return templates;
}

ItemTemplates::ItemTemplates() {
  for (const ItemKind& kind : ItemCatalogue::Kinds()) items_.push_back(MakeTemplate(kind, false));
  for (const ItemKind& kind : ItemCatalogue::TutorialKinds()) tutorial_.push_back(MakeTemplate(kind, true));
}

std::string ItemTemplates::MeshName(const ItemKind& kind, bool tutorial) {
  // Both lists number their kinds from 0, so the prefix keeps "item:0" and "tutorial-item:0"
  // apart. Mesh registration and the renderer both take the name from here and so agree.
  return (tutorial ? "tutorial-item:" : "item:") + std::to_string(kind.id);
}

// The pointers are borrowed: the list still owns the templates, and they stay valid only while it
// keeps them.
std::vector<ItemTemplate*> ItemTemplates::Pointers(const std::vector<std::unique_ptr<ItemTemplate>>& list) {
  std::vector<ItemTemplate*> pointers;
  for (const auto& t : list) pointers.push_back(t.get());
  return pointers;
}

}  // namespace brimlo
