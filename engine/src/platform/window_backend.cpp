#include "platform/window_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/input/key_input.h"
#include "engine/input/pointer_input.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/application.h"
#include "render/renderer.h"

namespace engine {
namespace {

const char* FlavourName(GlFlavour flavour) {
  return flavour == GlFlavour::Core33 ? "OpenGL 3.3 core" : "OpenGL ES 3.0";
}

void AskFor(GlFlavour flavour) {
  const bool es = flavour == GlFlavour::Es30;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // With alpha, a multisampled frame resolves into this framebuffer under ES's rule of equal formats.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Whether the current context is at least what the renderer's shaders need.
bool ContextIsEnough(GlFlavour flavour) {
  const int version = epoxy_gl_version();
  if (flavour == GlFlavour::Es30) return !epoxy_is_desktop_gl() && version >= 30;
  return epoxy_is_desktop_gl() && version >= 33;
}

std::string GlString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

void LogSmoothing(EdgeSmoothing smoothing, int samples, const std::string& rendererName) {
  if (samples > 1)
    log::Info("The scene's edges are smoothed with {} samples per pixel", samples);
  else if (smoothing == EdgeSmoothing::Auto)
    log::Info("The scene's edges are left unsmoothed: {} is a software renderer", rendererName);
  else
    log::Info("The scene's edges are left unsmoothed");
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Open(Application& runtime, const Options& options) {
  // Quit signals are the game's own (they save); a mouse click counts as a touch, and a touch is
  // not sent again as a mouse click, so fingers alone drive the pointer.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::Warning("No window: SDL's video does not start ({}); playing without a window", SDL_GetError());
    return nullptr;
  }
  const GlFlavour asked = options.gles ? GlFlavour::Es30 : GlFlavour::Core33;
  const GlFlavour other = options.gles ? GlFlavour::Core33 : GlFlavour::Es30;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  for (GlFlavour flavour : {asked, other}) {
    AskFor(flavour);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
      log::Warning("No {} window: {}", FlavourName(flavour), SDL_GetError());
      continue;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context && !ContextIsEnough(flavour)) {
      log::Warning("The {} context offers too little (version {})", FlavourName(flavour), epoxy_gl_version());
      SDL_GL_DeleteContext(context);
      context = nullptr;
    }
    if (!context) {
      log::Warning("No {} context: {}", FlavourName(flavour), SDL_GetError());
      SDL_DestroyWindow(window);
      continue;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    const std::string rendererName = GlString(GL_RENDERER);
    log::Info("Drawing with {} ({}, {}) through SDL's {} driver", FlavourName(flavour), GlString(GL_VERSION),
              rendererName, SDL_GetCurrentVideoDriver());
    const int samples = engine::SceneSamples(options.smoothing, options.samples, rendererName);
    LogSmoothing(options.smoothing, samples, rendererName);
    std::unique_ptr<WindowBackend> backend(new WindowBackend(runtime, window, context, flavour, samples));
    if (backend->renderer_->Ready()) return backend;
    backend.reset();
  }
  log::Warning("No GL context to draw with; playing without a window");
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return nullptr;
}

WindowBackend::WindowBackend(Application& runtime, SDL_Window* window, void* context, GlFlavour flavour,
                             int samples)
    : runtime_(runtime),
      window_(window),
      context_(context),
      sceneSamples_(samples),
      gameThread_(SDL_ThreadID()) {
  UpdateScreenSize();
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0 && dpi > 0)
    runtime_.Module<Screen>().SetDpi(dpi);
  Renderer::Options drawing;
  drawing.samples = samples;
  renderer_ = std::make_unique<Renderer>(runtime, flavour, drawing);
  SDL_AddEventWatch(&WindowBackend::AnswerAtOnce, this);
}

WindowBackend::~WindowBackend() {
  SDL_DelEventWatch(&WindowBackend::AnswerAtOnce, this);
  // GL objects go while their context is still current.
  renderer_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 WindowBackend::DrawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

void WindowBackend::UpdateScreenSize() {
  const glm::ivec2 size = DrawableSize();
  Screen& screen = runtime_.Module<Screen>();
  // A minimised window reports nothing useful; the Screen keeps its last size then.
  if (size.x > 0 && size.y > 0 && (size.x != screen.Width() || size.y != screen.Height()))
    screen.SetSize(size.x, size.y);
}

void WindowBackend::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  renderer_->SetVisible(!paused);
  runtime_.SetApplicationPaused(paused);
}

void WindowBackend::Terminate() {
  // The phone may end the process as soon as this returns: the game quits, and so saves, now.
  closeRequested_ = true;
  runtime_.Quit();
}

void WindowBackend::ReleaseMemory() {
  const Renderer::Caches before = renderer_->Held();
  renderer_->ReleaseUnused();
  const Renderer::Caches after = renderer_->Held();
  log::Warning(
      "Memory runs low: the renderer lets go of what it makes again on demand (models {} to {}, "
      "decals {} to {}, sprites {} to {}, texts {} to {}, raw image textures {} to {})",
      before.models, after.models, before.decals, after.decals, before.sprites, after.sprites, before.texts,
      after.texts, before.rawImageTextures, after.rawImageTextures);
}

// A phone raises going to the background, terminating and low memory as they happen and wants them
// answered before its call returns, while the queue is read only at the loop's next turn, which may
// never come (iOS ends a terminating game as soon as the call returns). So a watch answers them at
// once, but only when SDL calls it on the game's thread: iOS raises them there, inside the loop's
// own event pump (as SDL_PushEvent does), between two frames. From any other thread (Android's UI
// thread) the game's objects are not to be touched; the queue brings the events to the game's
// thread instead, and Android waits for it. The copies the queue brings of events answered here are
// handled again where that is harmless and keeps them in order with the window's own events (a
// pause already in force does nothing, a second quit is ignored by the runtime), and passed over
// where it is not (the low-memory warning would be logged and handled twice).
int WindowBackend::AnswerAtOnce(void* backend, SDL_Event* event) {
  auto& self = *static_cast<WindowBackend*>(backend);
  if (SDL_ThreadID() != self.gameThread_) return 0;
  switch (event->type) {
    case SDL_APP_LOWMEMORY:
      ++self.lowMemoryAnswered_;
      [[fallthrough]];
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
    case SDL_APP_TERMINATING:
      self.Handle(*event);
      break;
    default:
      break;
  }
  return 0;
}

void WindowBackend::HandleQueued(const SDL_Event& event) {
  if (event.type == SDL_APP_LOWMEMORY && lowMemoryAnswered_ > 0) {
    --lowMemoryAnswered_;
    return;
  }
  Handle(event);
}

std::optional<int> WindowBackend::PointerId(int64_t finger, bool press) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!press) return std::nullopt;
  // The smallest id no finger down holds.
  int id = 0;
  auto taken = [this](int candidate) {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [candidate](const auto& f) { return f.second == candidate; });
  };
  while (taken(id)) ++id;
  fingers_.emplace(finger, id);
  return id;
}

void WindowBackend::Handle(const SDL_Event& event) {
  auto& pointer = runtime_.Module<PointerInput>();
  const Screen& screen = runtime_.Module<Screen>();
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_APP_TERMINATING:
      Terminate();
      break;
    case SDL_APP_LOWMEMORY:
      ReleaseMemory();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      // Not at WILLENTERFOREGROUND: until this one the game may not draw yet.
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          UpdateScreenSize();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          SetPaused(false);
          UpdateScreenSize();
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          runtime_.SetApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          runtime_.SetApplicationFocus(true);
          break;
        default:
          break;
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions come as fractions of the window, which is the drawable's size in pixels.
      const glm::vec2 at(event.tfinger.x * static_cast<float>(screen.Width()),
                         event.tfinger.y * static_cast<float>(screen.Height()));
      const std::optional<int> id = PointerId(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (!id) break;  // a finger that was down before the window saw it
      if (event.type == SDL_FINGERDOWN) {
        pointer.InjectPress(at, *id);
      } else if (event.type == SDL_FINGERMOTION) {
        pointer.InjectMove(at, *id);
      } else {
        pointer.InjectRelease(at, *id);
        fingers_.erase(event.tfinger.fingerId);
      }
      break;
    }
    case SDL_KEYDOWN:
      // A phone's back key arrives as AC_BACK; a desktop's Escape plays it.
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        runtime_.Module<KeyInput>().InjectPress(Key::Back);
      break;
    default:
      break;
  }
}

void WindowBackend::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleQueued(event);
}

void WindowBackend::WaitForEvents(int milliseconds) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, milliseconds)) HandleQueued(event);
  PumpEvents();
}

void WindowBackend::Present() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
