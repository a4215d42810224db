#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"

namespace engine {

class Runtime;

// A picture of the user interface drawn in code. `border` (left, top, right, bottom, in texels)
// marks the edges that keep their size when the sprite is stretched (nine-slice); `texelsPerUnit`
// says how many texels of the border make one canvas unit on the screen.
struct SpriteSource {
  int width = 64;
  int height = 64;
  glm::vec4 border{0.0f};
  float texelsPerUnit = 1.0f;
  // Paints the sprite, white where the image's colour should show as it is, premultiplied alpha,
  // on a transparent bitmap of the sprite's size.
  std::function<void(Bitmap&)> paint;
};

// The sprites Image components name (a module: `runtime.Module<SpriteLibrary>()`). It starts with
// a few plain ones — "white", "panel" (a rounded panel), "bar" (a pill), "circle" — and content
// adds its own; a sprite is painted the first time it is drawn.
class SpriteLibrary {
 public:
  static constexpr const char* kFallback = "white";

  explicit SpriteLibrary(Runtime& runtime);

  // A later registration under the same name replaces the earlier one.
  void Register(const std::string& name, SpriteSource source);
  bool Has(std::string_view name) const { return sources_.contains(name); }
  // The sprite of that name; the fallback (logged once per name) for an unknown one.
  const SpriteSource& Find(std::string_view name);
  // Every registered sprite by name, in order.
  const std::map<std::string, SpriteSource, std::less<>>& Sources() const { return sources_; }

 private:
  std::map<std::string, SpriteSource, std::less<>> sources_;
  std::set<std::string, std::less<>> complained_;
};

}  // namespace engine
