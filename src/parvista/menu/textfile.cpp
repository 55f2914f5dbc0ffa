#include "parvista/menu/textfile.h"

#include "parvista/playback/sofdec_files/error.h"
#include "vandix/sdk/dvd.h"
#include "vandix/sdk/os.h"
#include "vandix/sdk/vi.h"

namespace {

enum : s32 { kReadFatal = -1, kReadPending, kReadComplete };

// Written by the disc interrupt.
volatile s32 readDone;

// After a fatal error the wait goes on, so that the disc-error check can show its message.
void cbDVDDone(s32 result, DVDFileInfo* fileInfo) {
  const bool fatal = result == DVD_RESULT_FATAL_ERROR;
  if (result < 0 && !fatal) OS_PANIC("%s: cannot be read", DVDGetPath(fileInfo));
  readDone = fatal ? kReadFatal : kReadComplete;
}

}  // namespace

int readTextFile(std::span<char> buf, const char* path) {
  readDone = kReadPending;
  DVDFileInfo info{};
  if (!DVDOpen(path, &info)) OS_PANIC("%s: not on the disc", path);
  if (info.length >= buf.size() || OSRoundUp32B(info.length) > buf.size()) {
    OS_PANIC("%s: longer than %zu bytes", path, buf.size() - 1);
  }

  DVDReadAsyncPrio(&info, buf.data(), OSRoundUp32B(info.length), 0, cbDVDDone, DVD_PRIORITY_NORMAL);
  while (readDone != kReadComplete) {
    dvd_error();
    VIWaitForRetrace();
  }
  DVDClose(&info);
  buf[info.length] = '\0';
  return 1;
}
