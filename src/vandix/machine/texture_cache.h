// The host's copies of the console's textures. A copy is made on first use, and made again only
// after the cache has been told that the memory under it changed.
#pragma once

#include <map>
#include <span>

#include "vandix/machine/gl.h"
#include "vandix/machine/texels.h"

namespace vandix {

class TextureCache {
 public:
  // Binds to the active texture unit.
  void bind(const Texture& texture, const Sampling& sampling);

  void memoryChanged(std::span<const uint8_t> memory);
  void memoryFreed(std::span<const uint8_t> memory);

 private:
  struct Entry {
    Texture texture;
    GlTexture copy;
    bool allocated = false;
    bool current = false;
  };

  void upload(Entry& entry);

  std::multimap<const uint8_t*, Entry> entries_;  // by their texels
  PlainImage scratch_;
};

}  // namespace vandix
