/*
 * Loads texture-palette files, checks them as a whole and turns single images into GX texture
 * objects. The file stays in memory in its big-endian form, and small record types decode a
 * header, descriptor or image from its offset at each use. TEXCheckPalette has to pass first,
 * because the later lookups follow the file's offsets without comparing them with its length.
 */
#include "vandix/sdk/tex.h"

#include "vandix/machine/big_endian.h"
#include "vandix/sdk/dvd.h"
#include "vandix/sdk/os.h"

using vandix::bigEndian16;
using vandix::bigEndian32;

namespace {

constexpr u32 kVersion = 2142000;
constexpr u16 kLargestSide = 2048;
constexpr u32 kLastFilter = 5;

// The records of the file, each read from where it lies.

struct FileHeader {
  static constexpr size_t kSize = 12;
  explicit FileHeader(const u8* at)
      : numDescriptors(bigEndian32(at + 4)), descriptorArray(bigEndian32(at + 8)) {}
  u32 numDescriptors, descriptorArray;
};

struct TEXDescriptor {
  static constexpr size_t kSize = 8;
  explicit TEXDescriptor(const u8* at)
      : textureHeader(bigEndian32(at)), CLUTHeader(bigEndian32(at + 4)) {}
  u32 textureHeader, CLUTHeader;
};

struct TEXHeader {
  // The last 8 of the 36 bytes are not decoded, yet they must lie inside the file too.
  static constexpr size_t kSize = 36;
  explicit TEXHeader(const u8* at)
      : height(bigEndian16(at)),
        width(bigEndian16(at + 2)),
        format(bigEndian32(at + 4)),
        data(bigEndian32(at + 8)),
        wrapS(bigEndian32(at + 12)),
        wrapT(bigEndian32(at + 16)),
        minFilter(bigEndian32(at + 20)),
        magFilter(bigEndian32(at + 24)) {}
  u16 height, width;
  u32 format, data, wrapS, wrapT, minFilter, magFilter;
};

struct CLUTHeader {
  static constexpr size_t kSize = 12;
  // Bytes 2 and 3 are skipped: the format starts at byte 4.
  explicit CLUTHeader(const u8* at)
      : numEntries(bigEndian16(at)), format(bigEndian32(at + 4)), data(bigEndian32(at + 8)) {}
  u16 numEntries;
  u32 format, data;
};

const u8* bytesOf(const TEXPalette* file) { return reinterpret_cast<const u8*>(file); }

TEXDescriptor descriptorOf(const u8* file, u32 index) {
  return TEXDescriptor(file + FileHeader(file).descriptorArray + index * TEXDescriptor::kSize);
}

// The mipmap filters alternate like the plain two, and only the largest level is used.
GXTexFilter filterOf(u32 number) { return number % 2 ? GX_LINEAR : GX_NEAR; }

// Returns what is wrong with the image, or null.
const char* findFault(const u8* file, size_t length, TEXDescriptor descriptor) {
  // The sum is made in size_t. Where that has 64 bits, an offset of 0xFFFFFFF0 plus 36 stays large
  // instead of wrapping to 20.
  const auto inside = [&](size_t offset, size_t size) { return offset + size <= length; };

  // An offset of 0 means that there is no palette. One that is named gets checked even if the
  // descriptor has no image.
  if (descriptor.CLUTHeader) {
    if (!inside(descriptor.CLUTHeader, CLUTHeader::kSize))
      return "its palette header lies outside the file";
    const CLUTHeader palette(file + descriptor.CLUTHeader);
    if (palette.format > u32(GX_TL_RGB5A3)) return "its palette format is unknown";
    // Each entry takes two bytes, so 256 entries need 512.
    if (!inside(palette.data, palette.numEntries * size_t{2}))
      return "its palette lies outside the file";
  }
  // A descriptor without an image is no fault in itself; TEXHasImage answers false for it.
  if (!descriptor.textureHeader) return nullptr;

  if (!inside(descriptor.textureHeader, TEXHeader::kSize))
    return "its header lies outside the file";
  const TEXHeader image(file + descriptor.textureHeader);
  if (!image.width || !image.height || image.width > kLargestSide || image.height > kLargestSide) {
    return "its size is not between 1 and 2048 texels";
  }
  // The format has to be known before it is cast for GXGetTexBufferSize further down.
  if (image.format > u32(GX_TF_C8)) return "its format is unknown";
  if (image.format == u32(GX_TF_C8) && !descriptor.CLUTHeader) return "it has no palette";
  if (image.wrapS > u32(GXTexWrapMode::Mirror) || image.wrapT > u32(GXTexWrapMode::Mirror)) {
    return "its wrap mode is unknown";
  }
  if (image.minFilter > kLastFilter || image.magFilter > kLastFilter)
    return "its filter is unknown";
  if (!inside(image.data, GXGetTexBufferSize(image.width, image.height, GXTexFmt(image.format)))) {
    return "its texels lie outside the file";
  }
  return nullptr;
}

}  // namespace

void TEXGetPalette(TEXPalette** slot, const char* path) {
  // A filled slot is kept whatever `path` says, so another file needs TEXReleasePalette first.
  if (*slot) return;
  // If the load leaves this at 0, the check panics at the version test without reading through the
  // pointer.
  u32 length = 0;
  *slot = static_cast<TEXPalette*>(DVDLoadFile(path, &length));
  TEXCheckPalette(*slot, length, path);
}

void TEXReleasePalette(TEXPalette** slot) {
  // Returns the memory to the heap that is current now. Emptying the slot afterwards lets
  // TEXGetPalette load into it again.
  OSFreeToHeap(__OSCurrHeap, *slot);
  *slot = nullptr;
}

BOOL TEXHasKnownVersion(const TEXPalette* file, u32 length) {
  // The length is compared first, so that a file under four bytes is not read at all.
  return length >= sizeof kVersion && bigEndian32(bytesOf(file)) == kVersion;
}

void TEXCheckPalette(const TEXPalette* file, u32 length, const char* path) {
  if (!TEXHasKnownVersion(file, length))
    OS_PANIC("%s: invalid version number for texture palette", path);
  if (length < FileHeader::kSize) OS_PANIC("%s: shorter than its header", path);
  const FileHeader header(bytesOf(file));
  // Must precede the loop, which reads the descriptors themselves. One descriptor at offset 12
  // needs 12 + 8 = 20 bytes.
  if (header.descriptorArray + header.numDescriptors * TEXDescriptor::kSize > length) {
    OS_PANIC("%s: its list of images lies outside the file", path);
  }
  for (u32 i = 0; i < header.numDescriptors; ++i) {
    if (const char* fault = findFault(bytesOf(file), length, descriptorOf(bytesOf(file), i))) {
      OS_PANIC("%s: image %u: %s", path, i, fault);
    }
  }
  // Also catches a file with no descriptors, for which the loop above does nothing.
  if (!TEXHasImage(file, 0)) OS_PANIC("%s: has no image 0", path);
}

BOOL TEXHasImage(const TEXPalette* file, u32 index) {
  return index < FileHeader(bytesOf(file)).numDescriptors &&
         descriptorOf(bytesOf(file), index).textureHeader != 0;
}

void TEXGetGXTexObjFromPalette(const TEXPalette* file, GXTexObj* object, u32 index) {
  if (!TEXHasImage(file, index)) OS_PANIC("a texture file has no image %u", index);
  const u8* start = bytesOf(file);
  const TEXDescriptor descriptor = descriptorOf(start, index);
  const TEXHeader image(start + descriptor.textureHeader);
  GXInitTexObj(object, start + image.data, image.width, image.height, GXTexFmt(image.format),
               GXTexWrapMode(image.wrapS), GXTexWrapMode(image.wrapT));
  GXSetTexObjFilter(object, filterOf(image.minFilter), filterOf(image.magFilter));
  // Decided by the descriptor and not by the format, so an image of another format that names a
  // palette gets it as well.
  if (descriptor.CLUTHeader) {
    const CLUTHeader palette(start + descriptor.CLUTHeader);
    GXSetTexObjTlut(object, start + palette.data, GXTlutFmt(palette.format), palette.numEntries);
  }
}
