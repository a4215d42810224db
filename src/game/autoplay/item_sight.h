#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Runtime;
}  // namespace engine

namespace brimlo {

class ItemTouch;

// What the built-in player sees of the box: the touchable items a tap reaches and where. A tap
// reaches an item at a screen point when the ray there meets it first and no control covers the
// point. It remembers what the rays met and casts again only for the items whose view may have
// changed since the last look: the item moved, or an item of the box or the tray moved, came or
// went across one of its points on screen, or the camera or the screen changed. The controls are
// asked at every look, as panels come and go.
class ItemSight {
 public:
  struct Seen {
    ItemTouch* item = nullptr;
    glm::vec2 at{0.0f};
  };

  // Every touchable item in sight, in the box's order, each with the first point at which a tap
  // reaches it: its middle, then points around it, as a finger would find the part that shows.
  std::vector<Seen> Look(engine::Runtime& runtime);

 private:
  // What the rays depend on besides the bodies: the cameras, the screen and the pick layers.
  struct View {
    const engine::Camera* projecting = nullptr;
    const engine::Camera* casting = nullptr;
    uint64_t projectingPose = 0;
    uint64_t castingPose = 0;
    glm::vec4 projectingLens{0.0f};
    glm::vec4 castingLens{0.0f};
    bool projectingOrthographic = false;
    bool castingOrthographic = false;
    glm::ivec2 screen{0};
    uint32_t pickMask = 0;
    bool operator==(const View&) const = default;
  };
  // A rectangle on screen; an unbounded one for a body that reaches behind the camera.
  struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const ScreenRect&) const = default;
  };
  // An item's body as the last look found it.
  struct Body {
    uint64_t pose = 0;
    int layer = 0;
    std::optional<ScreenRect> rect;  // none without a solid in the world
    bool operator==(const Body&) const = default;
  };
  // Where the rays through an item's points met it.
  struct Sight {
    glm::vec3 scale{0.0f};
    std::vector<glm::vec2> cast;      // the points in front of the camera, each cast once
    std::vector<glm::vec2> reaching;  // those whose ray met the item first, in order
  };

  static std::optional<View> ViewNow(engine::Runtime& runtime);
  static Body BodyNow(engine::Runtime& runtime, const engine::Camera& casting, const ItemTouch& item);
  // Notes every body now, and returns where those that changed were and are on screen; the items
  // that changed themselves lose their sight.
  std::vector<ScreenRect> TrackBodies(engine::Runtime& runtime, const engine::Camera& casting);
  static Sight SightOf(engine::Runtime& runtime, const engine::Camera& projecting, const ItemTouch& item);

  std::optional<View> view_;
  std::unordered_map<const ItemTouch*, Body> bodies_;
  std::unordered_map<const ItemTouch*, Sight> sights_;
};

}  // namespace brimlo
