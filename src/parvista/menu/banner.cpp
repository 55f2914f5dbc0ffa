/*
 * Fills a record's banner from the disc and draws it once it is there. loadBannerAsync starts the
 * work and returns; disc callbacks carry it on and find their record through the userData of the
 * file info they get. Each path ends in loadBannerFinishedCb or giveUp, and both leave
 * bannerReady_flag set, which is what drawBanner waits for. The record must stay in place until
 * then.
 */
#include "parvista/menu/banner.h"

#include "parvista/display/graphics.h"
#include "vandix/sdk/card.h"
#include "vandix/sdk/os.h"

namespace {

constexpr char kFallbackBanner[] = "/no_banner.bnr";
constexpr char kTooShort[] = "is too short for its banner";
constexpr char kUnreadable[] = "cannot be read";

DemoContents* ownerOf(const DVDFileInfo& info) {
  return static_cast<DemoContents*>(info.cb.userData);
}

// The opening waits for every banner, so even this one must become ready.
void giveUp(DemoContents* dc, const char* path, const char* problem) {
  OSReport("%s %s, so %s has no banner.\n", path, problem, dc->folder);
  // A failed read may have left part of a banner behind, so the pixels are cleared before the flag
  // lets drawBanner use them.
  dc->banner = {};
  dc->bannerReady_flag = 1;
}

void loadBannerFinishedCb(s32 result, DVDFileInfo* info) {
  if (result < 0) return giveUp(ownerOf(*info), DVDGetPath(info), kUnreadable);
  ownerOf(*info)->bannerReady_flag = 1;
}

void readOpenedBanner(DemoContents* dc) {
  // Set before the read starts: the callback has only the file info to find the record by.
  dc->bannerDVDFileInfo.cb.userData = dc;
  DVDReadAsyncPrio(&dc->bannerDVDFileInfo, &dc->banner, sizeof dc->banner, 0, loadBannerFinishedCb,
                   DVD_PRIORITY_NORMAL);
}

void readBannerFile(DemoContents* dc, const char* path) {
  if (!DVDOpen(path, &dc->bannerDVDFileInfo)) return giveUp(dc, path, "is not on the disc");
  if (dc->bannerDVDFileInfo.length < sizeof dc->banner) return giveUp(dc, path, kTooShort);
  readOpenedBanner(dc);
}

// In the disc interrupt, once the game image's header is read.
void loadBannerAsyncCb1(s32 result, QVBFileInfo* image) {
  DemoContents* dc = ownerOf(image->fileInfo);
  if (result < 0) return giveUp(dc, dc->qvbPath, kUnreadable);
  if (!QVBOpenBanner(image, &dc->bannerDVDFileInfo)) return readBannerFile(dc, kFallbackBanner);

  // A whole banner is read, whatever length the header gives for it.
  if (image->bannerStart + sizeof dc->banner > image->fileInfo.length) {
    return giveUp(dc, dc->qvbPath, kTooShort);
  }
  readOpenedBanner(dc);
}

}  // namespace

void loadBannerAsync(DemoContents* dc) {
  // An opening.bnr that exists but is too short ends in giveUp; the game image is not tried after
  // it.
  if (const ContentPath path(dc, "opening.bnr"); path.exists()) {
    readBannerFile(dc, path.text);
  } else if (DVDConvertPathToEntrynum(dc->qvbPath) != -1) {
    dc->qvbFileInfo.fileInfo.cb.userData = dc;
    QVBOpenAsync(dc->qvbPath, &dc->qvbFileInfo, loadBannerAsyncCb1);
  } else {
    OSReport("opening.bnr and .qvb file are not found.\n");
    giveUp(dc, dc->qvbPath, "is not on the disc");
  }
}

void drawBanner(const DemoContents* dc, int x, int y, int z, f32 scale) {
  if (!dc->bannerReady_flag) return;
  // The width is cut to a whole unit: a scale of 0.33 gives 31.68, so 31.
  MyCardUtilDrawIcon(x, y, z, static_cast<int>(DVD_BANNER_WIDTH * scale), dc->banner.image, nullptr,
                     DVD_BANNER_WIDTH, DVD_BANNER_HEIGHT, CARD_STAT_ICON_RGB5A3);
}
