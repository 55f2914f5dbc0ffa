/*
 * Opens game images through the DVD calls, decodes their header into a QVBFileInfo and launches
 * the main program it points to. Both ways of opening go through openImage and takeHeader and
 * share one static header buffer, so opens must not overlap. The banner and the launch rely on the
 * info that an earlier successful open filled in.
 */
#include "vandix/sdk/qvb.h"

#include <optional>
#include <string>
#include <vector>

#include "vandix/machine/big_endian.h"
#include "vandix/machine/console.h"
#include "vandix/sdk/os.h"

using vandix::bigEndian32;
using vandix::console;

namespace {

constexpr u32 kMagicNumber = 0xAE0F38A2;
constexpr size_t kFirstWordOffset = 8;
// Listed in the order of the words in the header. The first lies at byte 8, so dolStart, the
// sixth, is read from byte 8 + 5 * 4 = 28.
constexpr u32 QVBFileInfo::*kHeaderWords[] = {
    &QVBFileInfo::headerStart, &QVBFileInfo::headerLength, &QVBFileInfo::fstStart,
    &QVBFileInfo::fstLength,   &QVBFileInfo::fstMaxLength, &QVBFileInfo::dolStart,
    &QVBFileInfo::dolLength,   &QVBFileInfo::userStart,    &QVBFileInfo::userLength,
    &QVBFileInfo::bannerStart, &QVBFileInfo::bannerLength, &QVBFileInfo::fvmUserStart,
};

alignas(32) u8 s_header[64];
QVBFileInfo* s_opening = nullptr;

// Every file of this disc begins at a multiple of 32 KB, as an image must.
bool openImage(const char* path, QVBFileInfo* info) {
  return DVDOpen(path, &info->fileInfo) && info->fileInfo.length >= sizeof s_header;
}

s32 takeHeader(s32 readResult, QVBFileInfo* info) {
  if (readResult < 0) return QVB_UNREADABLE;
  if (bigEndian32(s_header) != kMagicNumber) {
    OSReport("%s is not a game image.\n", DVDGetPath(&info->fileInfo));
    OSReport("QVBOpenAsync(): Wrong QVB format\n");
    OSPanic("exec", 563, "%s", "");
  }
  const u8* word = s_header + kFirstWordOffset;
  for (const auto member : kHeaderWords) {
    info->*member = bigEndian32(word);
    word += sizeof(u32);
  }
  return QVB_OPENED;
}

}  // namespace

void QVBOpenAsync(const char* path, QVBFileInfo* info, QVBCallback callback) {
  info->callback = callback;
  // Here the callback runs before QVBOpenAsync returns, so the caller must be ready for it
  // beforehand.
  if (!openImage(path, info)) return callback(QVB_UNREADABLE, info);
  // Must be set before the read starts, as the read's callback finds its info through this
  // pointer.
  s_opening = info;
  DVDReadAsyncPrio(
      &info->fileInfo, s_header, sizeof s_header, 0,
      [](s32 result, DVDFileInfo*) {
        s_opening->callback(takeHeader(result, s_opening), s_opening);
      },
      DVD_PRIORITY_NORMAL);
}

s32 QVBOpen(const char* path, QVBFileInfo* info) {
  if (!openImage(path, info)) return QVB_UNREADABLE;
  return takeHeader(DVDRead(&info->fileInfo, s_header, sizeof s_header, 0), info);
}

BOOL QVBOpenBanner(const QVBFileInfo* info, DVDFileInfo* banner) {
  if (info->bannerStart == 0) return FALSE;
  banner->entrynum = info->fileInfo.entrynum;
  banner->startAddr = info->fileInfo.startAddr + info->bannerStart;
  banner->length = info->bannerLength;
  return TRUE;
}

void QVBExec(const QVBFileInfo* info, const char* const* arguments) {
  std::vector<std::string> argumentList;
  for (; arguments && *arguments; ++arguments) argumentList.emplace_back(*arguments);

  const DVDFileInfo& image = info->fileInfo;
  std::optional<std::vector<u8>> program;
  // Added in 64 bits, because 0xFFFFFFF0 + 0x20 would wrap to 0x10 in 32 bits and pass. If the
  // range or the read fails, launch receives an empty `program`.
  if (uint64_t{info->dolStart} + info->dolLength <= image.length) {
    program.emplace(info->dolLength);
    if (!console().disc.read(image.entrynum, info->dolStart, *program)) program.reset();
  }
  console().launch(DVDGetPath(&image), program, argumentList);
}
