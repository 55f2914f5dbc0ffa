#include "formats/game_image.h"

namespace formats {
namespace {

constexpr uint32_t kMagicNumber = 0xAE0F38A2;
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderBytes = 64;

// Where the header holds each area's start, which its length follows.
constexpr size_t kProgramField = 28;
constexpr size_t kBannerField = 44;

// The drive reads in units of this size.
constexpr size_t kAlignment = 32;

void appendArea(Bytes& image, size_t field, const Bytes& area) {
  image.resize((image.size() + kAlignment - 1) / kAlignment * kAlignment);
  put32(image, field, uint32_t(image.size()));
  put32(image, field + sizeof(uint32_t), uint32_t(area.size()));
  append(image, area);
}

}  // namespace

Bytes gameImage(const Bytes& program, const Bytes& banner) {
  Bytes image;
  append32(image, kMagicNumber);
  append32(image, kVersion);
  image.resize(kHeaderBytes);
  if (!banner.empty()) appendArea(image, kBannerField, banner);
  appendArea(image, kProgramField, program);
  return image;
}

}  // namespace formats
