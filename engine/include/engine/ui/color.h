#pragma once

namespace engine {

// A colour of the user interface: red, green, blue and alpha (opacity), each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
