#pragma once
#include <functional>
#include <string>

namespace engine {

class SceneObject;

// A template for scene objects: a name and the steps that add its components and children. The pool
// keys its pools by template, so a template lives as long as the content that owns it.
struct Prefab {
  std::string name;
  std::function<void(SceneObject&)> build;
  bool active = true;  // whether a new instance starts active
};

}  // namespace engine
