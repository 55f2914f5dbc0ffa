// The window, or its invisible stand-in, with the OpenGL ES context that everything draws in.
#pragma once

#include <optional>
#include <string>

#include "vandix/host/sdl.h"

namespace vandix::host {

struct Size {
  int width, height;
};

class Window {
 public:
  enum class Kind { Headless, Framed, Fullscreen };

  // Makes the context current. Throws UsageError when the host cannot provide one.
  Window(Kind kind, Size size);

  Size drawableSize() const;

  // Shows what was drawn to the default frame buffer, without waiting for the monitor.
  void swap();

  void toggleFullscreen();
  void setTitle(std::string title);

 private:
  std::optional<SdlSubsystem> video_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<void> context_;
  Size framedSize_{};
};

}  // namespace vandix::host
