/*
 * Keeps one GL texture for each distinct Texture and refreshes it lazily. bind() finds or adds the
 * entry, uploads it if it is not current, and then sets the sampling. memoryChanged() only clears
 * the current flag, so the cost of a new upload falls on the next bind(); memoryFreed() drops the
 * entries altogether.
 */
#include "vandix/machine/texture_cache.h"

#include <algorithm>
#include <functional>

namespace vandix {
namespace {

// In the order of their enumerations.
constexpr GLint kWraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
constexpr GLint kFilters[] = {GL_NEAREST, GL_LINEAR};

// By the number of channels.
constexpr struct {
  // The swizzle makes shaders see RGBA whatever the storage. Two channels arrive as alpha, then
  // intensity, so red, green and blue read GL_GREEN and alpha reads GL_RED. The empty rows stand
  // for counts that untile() does not produce.
  GLenum storage, layout;
  GLint swizzle[4];
} kHostFormats[] = {
    {},
    {GL_R8, GL_RED, {GL_RED, GL_RED, GL_RED, GL_RED}},
    {GL_RG8, GL_RG, {GL_GREEN, GL_GREEN, GL_GREEN, GL_RED}},
    {},
    {GL_RGBA8, GL_RGBA, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}},
};

// Tests half-open ranges, so memory that merely touches a texture does not count. The palette is
// tested as well, because a new palette changes the colours under the same indices. std::less
// orders pointers into unrelated blocks, which a bare < does not promise.
bool reads(const Texture& texture, std::span<const uint8_t> memory) {
  const auto overlaps = [&](const uint8_t* start, size_t size) {
    return std::less{}(start, memory.data() + memory.size()) &&
           std::less{}(memory.data(), start + size);
  };
  return overlaps(texture.texels, textureBytes(texture.width, texture.height, texture.format)) ||
         overlaps(texture.palette, texture.paletteEntries * size_t{2});
}

}  // namespace

void TextureCache::bind(const Texture& texture, const Sampling& sampling) {
  const auto [first, last] = entries_.equal_range(texture.texels);
  // Several textures may share a texel address and differ in another field, so the key alone does
  // not settle the match.
  auto found =
      std::find_if(first, last, [&](const auto& row) { return row.second.texture == texture; });
  if (found == last) found = entries_.emplace(texture.texels, Entry{texture, {}});

  Entry& entry = found->second;
  // Binding comes first because upload() works on whichever texture is bound.
  glBindTexture(GL_TEXTURE_2D, entry.copy.name());
  if (!entry.current) upload(entry);
  // GL keeps these settings in the texture object, and one entry serves every sampling, so they
  // are set at each bind.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(sampling.wrapS)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(sampling.wrapT)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  kFilters[static_cast<int>(sampling.minify)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                  kFilters[static_cast<int>(sampling.magnify)]);
}

void TextureCache::memoryChanged(std::span<const uint8_t> memory) {
  for (auto& [texels, entry] : entries_) {
    if (reads(entry.texture, memory)) entry.current = false;
  }
}

void TextureCache::memoryFreed(std::span<const uint8_t> memory) {
  std::erase_if(entries_, [&](const auto& row) { return reads(row.second.texture, memory); });
}

void TextureCache::upload(Entry& entry) {
  const Texture& texture = entry.texture;
  untile(texture, scratch_);
  const auto& format = kHostFormats[scratch_.channels];
  // Storage made by glTexStorage2D is immutable, so it is allocated on the first upload only;
  // later ones just replace the texels.
  if (!std::exchange(entry.allocated, true)) {
    glTexStorage2D(GL_TEXTURE_2D, 1, format.storage, texture.width, texture.height);
    for (int i = 0; i < 4; ++i) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, format.swizzle[i]);
    }
  }
  // Lets GL step over the tile padding: an I8 texture 5 texels wide has rows of 8.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, scratch_.rowTexels);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height, format.layout,
                  GL_UNSIGNED_BYTE, scratch_.bytes.data());
  entry.current = true;
}

}  // namespace vandix
