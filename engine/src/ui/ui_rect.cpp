/*
 * Places elements relative to their parent's area, with the transform holding the result.
 * SetAnchoredPosition writes the anchor reference point plus an offset as the local position, and
 * remembers that reference and the parent it came from. When the parent's area changes, Relayout
 * shifts the element by the change in reference and then does the same for its children, so a
 * parent settles before its descendants. The anchored position is not stored but read back from
 * the transform.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace engine {

glm::vec2 UiRect::AnchoredPosition() const {
  return LocalXY() - AppliedReference();
}

void UiRect::SetAnchors(glm::vec2 min, glm::vec2 max) {
  // This must be read before the anchors change, while the old reference still applies. Setting it
  // again below keeps the offset and moves the element along with its anchors.
  const glm::vec2 kept = AnchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  SetAnchoredPosition(kept);
  RelayoutChildren();
}

void UiRect::SetPivot(glm::vec2 pivot) {
  const glm::vec2 kept = AnchoredPosition();
  pivot_ = pivot;
  SetAnchoredPosition(kept);
  RelayoutChildren();
}

void UiRect::SetSizeDelta(glm::vec2 sizeDelta) {
  // The element's own reference does not depend on its size, so only the children need a new
  // layout.
  sizeDelta_ = sizeDelta;
  RelayoutChildren();
}

void UiRect::SetAnchoredPosition(glm::vec2 position) {
  const glm::vec2 reference = AnchorReference();
  SetLocalXY(reference + position);
  bound_ = true;
  appliedReference_ = reference;
  SceneObject* parent = Object().Parent();
  appliedParent_ = parent ? parent->GetRef() : Ref<SceneObject>();
}

void UiRect::Stretch() {
  SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
  SetAnchoredPosition(glm::vec2(0.0f));
  SetSizeDelta(glm::vec2(0.0f));
}

glm::vec2 UiRect::Size() const {
  // Under an 800 wide parent, anchors 0 and 1 with a delta of -40 give 760. With equal anchors the
  // delta is the whole size.
  return Area().size * (anchorMax_ - anchorMin_) + sizeDelta_;
}

ScreenRect UiRect::Rect() const {
  const glm::vec2 size = Size();
  // The pivot is the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  const glm::vec2 lo = -size * pivot_;
  const glm::vec2 hi = size * (1.0f - pivot_);
  const glm::mat4 toWorld = GetTransform().LocalToWorld();
  ScreenRect rect{glm::vec2(0.0f), glm::vec2(0.0f)};
  bool first = true;
  // Rotation or mirroring can make any corner the outermost, so all four go into the bounding box.
  for (const glm::vec2 corner : {lo, glm::vec2(hi.x, lo.y), glm::vec2(lo.x, hi.y), hi}) {
    const glm::vec2 p(toWorld * glm::vec4(corner, 0.0f, 1.0f));
    rect.min = first ? p : glm::min(rect.min, p);
    rect.max = first ? p : glm::max(rect.max, p);
    first = false;
  }
  return rect;
}

glm::vec2 UiRect::Position() const {
  return glm::vec2(GetTransform().Position());
}

glm::vec2 UiRect::InverseTransformPoint(glm::vec2 screenPoint) const {
  return glm::vec2(GetTransform().InverseTransformPoint(glm::vec3(screenPoint, 0.0f)));
}

float UiRect::GroupAlpha() const {
  float product = 1;
  for (const SceneObject* o = &Object(); o; o = o->Parent())
    if (const auto* rect = o->GetComponent<UiRect>()) product *= rect->alpha;
  return product;
}

Canvas* UiRect::GetCanvas() const {
  for (const SceneObject* o = &Object(); o; o = o->Parent())
    if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
  return nullptr;
}

void UiRect::Relayout() {
  SceneObject* parent = Object().Parent();
  const glm::vec2 reference = AnchorReference();
  // A remembered reference is comparable only under the same parent. After a move to another one
  // the local position stays and is merely bound to the new reference.
  if (bound_ && appliedParent_.Get() == parent && reference != appliedReference_)
    SetLocalXY(LocalXY() + reference - appliedReference_);
  bound_ = true;
  appliedReference_ = reference;
  appliedParent_ = parent ? parent->GetRef() : Ref<SceneObject>();
  RelayoutChildren();
}

void UiRect::Awake() {
  Relayout();
}

UiRect::ParentArea UiRect::Area() const {
  const SceneObject* parent = Object().Parent();
  if (!parent) return {};
  // A canvas has its origin at its centre, so a width of 800 starts at -400. It takes precedence
  // over a rectangle on the same object.
  if (const auto* canvas = parent->GetComponent<Canvas>()) {
    const glm::vec2 size = canvas->Size();
    return {-size * 0.5f, size};
  }
  if (const auto* rect = parent->GetComponent<UiRect>()) {
    const glm::vec2 size = rect->Size();
    return {-size * rect->Pivot(), size};
  }
  return {};
}

glm::vec2 UiRect::AnchorReference() const {
  const ParentArea area = Area();
  return area.min + area.size * glm::mix(anchorMin_, anchorMax_, pivot_);
}

glm::vec2 UiRect::AppliedReference() const {
  // Until the element is first laid out, its transform counts as placed against the anchors as
  // they stand; so does an element that was moved to another parent since.
  if (bound_ && appliedParent_.Get() == Object().Parent()) return appliedReference_;
  return AnchorReference();
}

glm::vec2 UiRect::LocalXY() const {
  return glm::vec2(GetTransform().LocalPosition());
}

void UiRect::SetLocalXY(glm::vec2 xy) {
  Transform& transform = GetTransform();
  transform.SetLocalPosition(glm::vec3(xy, transform.LocalPosition().z));
}

void UiRect::RelayoutChildren() {
  for (SceneObject* child : Object().Children())
    if (auto* rect = child->GetComponent<UiRect>()) rect->Relayout();
}

}  // namespace engine
