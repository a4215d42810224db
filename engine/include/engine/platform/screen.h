#pragma once

namespace engine {

class Runtime;

// The size of the screen the game draws on, in pixels, and its pixel density. Headless runs keep a
// portrait phone screen; the window backend sets the window's size.
class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 440;

  explicit Screen(Runtime& runtime);

  int Width() const { return width_; }
  int Height() const { return height_; }
  float Dpi() const { return dpi_; }
  // Width over height.
  float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

  // A size that is not positive is logged and ignored (a minimised window reports 0 × 0).
  void SetSize(int width, int height);
  // A density that is not positive is logged and ignored.
  void SetDpi(float dpi);

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  float dpi_ = kDefaultDpi;
};

}  // namespace engine
