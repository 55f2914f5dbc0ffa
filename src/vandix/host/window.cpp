#include "vandix/host/window.h"

#include <algorithm>
#include <string_view>

#include "vandix/host/usage_error.h"

namespace vandix::host {
namespace {

// Without a display SDL settles for a driver that nobody can see.
bool fellBackToInvisibleDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

Window::Window(Kind kind, Size size) {
  if (kind == Kind::Headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  if (!video_.emplace(SDL_INIT_VIDEO) || fellBackToInvisibleDriver()) {
    throw UsageError("there is no display to open a window on; --headless needs none");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  window_.reset(SDL_CreateWindow(
      "Parvista", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) throw UsageError(std::string("cannot start OpenGL ES 3.0: ") + SDL_GetError());

  // The console's retraces set the pace, whatever the monitor's rate.
  SDL_GL_SetSwapInterval(0);
  if (kind == Kind::Fullscreen) toggleFullscreen();
}

Size Window::drawableSize() const {
  Size size{};
  SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
  return size;
}

void Window::swap() { SDL_GL_SwapWindow(window_.get()); }

// A kiosk may have no window manager to fit the window to the screen, so we do that as well.
void Window::toggleFullscreen() {
  SDL_Window* window = window_.get();
  const int display = SDL_GetWindowDisplayIndex(window);
  const auto centre = [&](Size size) {
    const int middle = SDL_WINDOWPOS_CENTERED_DISPLAY(display);
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, middle, middle);
  };

  const bool wasFullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
  if (wasFullscreen) {
    SDL_SetWindowFullscreen(window, 0);
    centre(framedSize_);
  } else {
    SDL_GetWindowSize(window, &framedSize_.width, &framedSize_.height);
    if (SDL_Rect screen; SDL_GetDisplayBounds(display, &screen) == 0) centre({screen.w, screen.h});
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  SDL_ShowCursor(wasFullscreen ? SDL_ENABLE : SDL_DISABLE);
}

void Window::setTitle(std::string title) {
  // A title must be UTF-8, and text quoted from the disc is not.
  std::ranges::replace_if(
      title, [](unsigned char c) { return c > '~'; }, '?');
  SDL_SetWindowTitle(window_.get(), title.c_str());
}

}  // namespace vandix::host
