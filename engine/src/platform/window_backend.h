#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "render/edge_smoothing.h"
#include "render/gl.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Application;
class Renderer;

// The game in a window: an SDL2 window with an OpenGL 3.3 core or OpenGL ES 3.0 context and the
// renderer drawing into it. Its events reach the runtime: touches and the mouse as the one pointer
// (in screen pixels of the drawable), the window's size as the Screen's, minimising and going to
// the background as application pauses, closing as a quit; a phone's ending the game saves at
// once, and its warning of low memory frees what the renderer makes again on demand.
class WindowBackend {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    bool resizable = true;
    // Ask for OpenGL ES 3.0 rather than desktop OpenGL 3.3 core.
    bool gles = false;
    // Draw without showing the window (tests).
    bool hidden = false;
    // Wait for the display's refresh when presenting.
    bool vsync = true;
    // Whether the scene's edges are multisampled (Auto: on a graphics card only), and with how
    // many samples per pixel.
    EdgeSmoothing smoothing = EdgeSmoothing::Auto;
    int samples = 4;
    std::string title = "Brimlo";

    // A hidden window of that size that draws as fast as it can: tests and benchmarks.
    static Options Hidden(int width, int height, EdgeSmoothing smoothing) {
      Options options;
      options.width = width;
      options.height = height;
      options.hidden = true;
      options.vsync = false;
      options.smoothing = smoothing;
      return options;
    }
  };

  // Opens the window and a context — the flavour asked for, else the other one — and makes the
  // renderer. Null, with a log line, when SDL's video or every GL context fails: play headless then.
  static std::unique_ptr<WindowBackend> Open(Application& runtime, const Options& options);
  ~WindowBackend();
  WindowBackend(const WindowBackend&) = delete;
  WindowBackend& operator=(const WindowBackend&) = delete;

  // Handles every waiting event of the window system.
  void PumpEvents();
  // Waits up to `milliseconds` for an event, then handles it and every other waiting one: the
  // loop's turn while the game is in the background.
  void WaitForEvents(int milliseconds);
  // Handles one event; the pump's step, open to tests.
  void Handle(const SDL_Event& event);
  // Shows the frame drawn in the last runtime frame.
  void Present();

  bool CloseRequested() const { return closeRequested_; }
  // Minimised or in the background: no frame runs then.
  bool InBackground() const { return paused_; }
  Renderer& GetRenderer() { return *renderer_; }
  // The drawable's size in pixels, which is the Screen's.
  glm::ivec2 DrawableSize() const;
  // The samples per pixel the scene is drawn with as the options and the renderer chose; 0 for none.
  int SceneSamples() const { return sceneSamples_; }

 private:
  WindowBackend(Application& runtime, SDL_Window* window, void* context, GlFlavour flavour, int samples);
  void UpdateScreenSize();
  void SetPaused(bool paused);
  void Terminate();
  void ReleaseMemory();
  // The event's step of the pump, unless the watch answered it already.
  void HandleQueued(const SDL_Event& event);
  static int AnswerAtOnce(void* backend, SDL_Event* event);
  // The pointer id of a finger; a press gives a new finger the smallest free one.
  std::optional<int> PointerId(int64_t finger, bool press);

  Application& runtime_;
  SDL_Window* window_;
  void* context_;
  std::unique_ptr<Renderer> renderer_;
  std::map<int64_t, int> fingers_;  // SDL's finger ids to the small ids of PointerEvent
  int sceneSamples_ = 0;
  bool paused_ = false;
  bool closeRequested_ = false;
  // The thread the game runs on, and the low-memory warnings the watch answered whose copies are
  // still in the queue.
  unsigned long gameThread_ = 0;
  int lowMemoryAnswered_ = 0;
};

}  // namespace engine
