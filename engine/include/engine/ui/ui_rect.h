#pragma once
#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/screen_rect.h"

namespace engine {

class Canvas;
class SceneObject;

// The layout of a user-interface element inside its parent's rect, in canvas units (reference
// pixels), x to the right and y downwards like the screen:
//   anchors  fractions of the parent's rect, (0, 0) its top-left corner and (1, 1) its bottom-right;
//            equal anchors pin the element to a point, different ones stretch it with the parent;
//   pivot    the point of the element's own rect that it is placed and scaled by, (0, 0) top-left;
//   anchored position  the pivot's offset from the anchors' point of reference (the anchors
//            interpolated by the pivot); size delta  the size beyond the anchors' span.
// The object's transform holds where the element is: its position is the pivot's point in the
// canvas's world, which is the screen in pixels, and its scale scales the element and everything
// under it around the pivot. Moving the transform moves the element, so code that flies objects
// by their transforms moves user-interface elements too. When a parent changes size (a new screen
// size, new anchors or size delta above), the elements under it keep their anchored positions; an
// element moved under another parent keeps its place in the world and is anchored there from then on.
class UiRect : public Component {
 public:
  // Opacity of this element and everything under it, multiplied down the hierarchy.
  float alpha = 1;

  glm::vec2 AnchorMin() const { return anchorMin_; }
  glm::vec2 AnchorMax() const { return anchorMax_; }
  glm::vec2 Pivot() const { return pivot_; }
  glm::vec2 SizeDelta() const { return sizeDelta_; }
  glm::vec2 AnchoredPosition() const;

  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetSizeDelta(glm::vec2 sizeDelta);
  void SetAnchoredPosition(glm::vec2 position);
  // Anchors spanning the whole parent and no size delta: the element covers its parent.
  void Stretch();

  // The element's own size in canvas units.
  glm::vec2 Size() const;
  // Where the element lies on the screen, scales included (the bounds, should it be rotated).
  ScreenRect Rect() const;
  // The pivot's point on the screen.
  glm::vec2 Position() const;
  // A screen point in this element's own units, relative to its pivot.
  glm::vec2 InverseTransformPoint(glm::vec2 screenPoint) const;
  // `alpha` times that of every element above.
  float GroupAlpha() const;
  // The canvas this element is drawn on: the nearest one on its object or above; null for an
  // element outside any canvas, which lays out as if its parent had no size.
  Canvas* GetCanvas() const;

  // Keeps this element's anchored position, and that of every element under it, after a parent
  // changed size or the element was moved to another parent (then its place in the world stays).
  void Relayout();

 protected:
  void Awake() override;
  void OnParentChanged() override { Relayout(); }

 private:
  // The parent's rect in the parent's own units, relative to its pivot.
  struct ParentArea {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
  };
  ParentArea Area() const;
  glm::vec2 AnchorReference() const;
  // The anchor reference the transform's position was last measured against.
  glm::vec2 AppliedReference() const;
  glm::vec2 LocalXY() const;
  void SetLocalXY(glm::vec2 xy);
  void RelayoutChildren();

  glm::vec2 anchorMin_{0.5f};
  glm::vec2 anchorMax_{0.5f};
  glm::vec2 pivot_{0.5f};
  glm::vec2 sizeDelta_{100.0f};
  bool bound_ = false;
  glm::vec2 appliedReference_{0.0f};
  Ref<SceneObject> appliedParent_;
};

}  // namespace engine
