/*
 * Animates two drummers that idle in a loop and answer an event with one hit on the left or right,
 * together with its sound. AffenEvent marks both; they run back through the idle images to the
 * first, play the hit and return to rest. Each draw advances the animation by one tick before it
 * picks the images, so the speed follows the number of draws. The sheets come from
 * initAffenOverlay, which must run before the first draw.
 */
#include "parvista/menu/affenoverlay.h"

#include "parvista/display/graphics.h"
#include "parvista/playback/soundeffect.h"

namespace {

enum AFFENACTION { AFFEN_NORM, AFFEN_LEFT, AFFEN_RIGHT, AFFEN_CLAP, AFFEN_BOTH };

// The stages of the idle loop, and of a hit.
enum : u32 { kRising = 0, kFalling = 1, kRewinding = 0, kHitting = 1 };

struct AffenStatus {
  AFFENACTION action;
  s32 frame;  // in ticks
  AFFENEVENT event;
  // A stage of the idle loop while the event is EVENT_NONE, and of a hit otherwise.
  u32 eventStage;
};

constexpr s32 kTicksPerImage = 2;
constexpr u32 kIdleImages = 10;
constexpr u32 kHitImages = 15;
// The idle loop turns at (10 - 1) * 2 = 18, the tick at which its last image, 9, comes up.
constexpr s32 kIdleTurn = (kIdleImages - 1) * kTicksPerImage;
constexpr s32 kHitEnd = kHitImages * kTicksPerImage;

constexpr f32 kDrummerSize = 160;
constexpr Vec kTibbetPos{125, -70, 1};
constexpr Vec kGorvanPos{-270, -70, 1};

TEXPalette *s_palTibbetNorm, *s_palTibbetLeft, *s_palTibbetRight, *s_palTibbetClap,
    *s_palTibbetBoth;
TEXPalette *s_palGorvanNorm, *s_palGorvanLeft, *s_palGorvanRight, *s_palGorvanClap,
    *s_palGorvanBoth;

struct Sheet {
  TEXPalette** slot;
  const char* path;
  u32 imagesShown;
};

// In the order of AFFENACTION.
constexpr Sheet kTibbetSheets[] = {
    {&s_palTibbetNorm, "/tibbetnorm.tpl", kIdleImages},
    {&s_palTibbetLeft, "/tibbetleft.tpl", kHitImages},
    {&s_palTibbetRight, "/tibbetright.tpl", kHitImages},
    {&s_palTibbetClap, "/tibbetclap.tpl", 0},
    {&s_palTibbetBoth, "/tibbetboth.tpl", 0},
};
constexpr Sheet kGorvanSheets[] = {
    {&s_palGorvanNorm, "/gorvannorm.tpl", kIdleImages},
    {&s_palGorvanLeft, "/gorvanleft.tpl", kHitImages},
    {&s_palGorvanRight, "/gorvanright.tpl", kHitImages},
    {&s_palGorvanClap, "/gorvanclap.tpl", 0},
    {&s_palGorvanBoth, "/gorvanboth.tpl", 0},
};

constexpr AffenStatus kAtRest{AFFEN_NORM, 0, EVENT_NONE, kRising};
AffenStatus TibbetStatus, GorvanStatus;

void tickIdle(AffenStatus& status) {
  status.action = AFFEN_NORM;
  if (status.eventStage == kRising) {
    if (++status.frame >= kIdleTurn) status.eventStage = kFalling;
  } else if (--status.frame < 0) {
    status.eventStage = kRising;
    // Image 0 was already shown on the way down, so the loop goes on at image 1.
    status.frame = kTicksPerImage;
  }
}

void tickHit(AffenStatus& status) {
  if (status.eventStage == kHitting) {
    // The frame runs from 1 to 29 during a hit, so the image stays within 0 to 14.
    if (++status.frame >= kHitEnd) status = kAtRest;
  } else if (--status.frame < 0) {
    // Any event other than EVENT_LEFT hits on the right. From idle frame 6, the rewind reaches
    // this point on the 7th tick.
    const bool left = status.event == EVENT_LEFT;
    status = {left ? AFFEN_LEFT : AFFEN_RIGHT, 1, status.event, kHitting};
    // Both drummers play their own copy, which is what makes a hit sound full.
    sePlaySE(left ? SE_SELECT : SE_DRUM);
  }
}

void animTick() {
  for (AffenStatus* status : {&GorvanStatus, &TibbetStatus}) {
    if (status->event == EVENT_NONE) {
      tickIdle(*status);
    } else {
      tickHit(*status);
    }
  }
}

TEXPalette* getTibbetPalette() { return *kTibbetSheets[TibbetStatus.action].slot; }
TEXPalette* getGorvanPalette() { return *kGorvanSheets[GorvanStatus.action].slot; }
u32 getTibbetFrame() { return TibbetStatus.frame / kTicksPerImage; }
u32 getGorvanFrame() { return GorvanStatus.frame / kTicksPerImage; }

void drawDrummer(Vec pos, const TEXPalette* sheet, u32 image) {
  GXTexObj texObj;
  TEXGetGXTexObjFromPalette(sheet, &texObj, image);
  drawTexRect(pos, kDrummerSize, kDrummerSize, &texObj, GX_REPLACE, kNoColor);
}

}  // namespace

void initAffenOverlay() {
  for (const Sheet& sheet : kTibbetSheets)
    loadTextureFile(sheet.slot, sheet.path, sheet.imagesShown);
  for (const Sheet& sheet : kGorvanSheets)
    loadTextureFile(sheet.slot, sheet.path, sheet.imagesShown);
  TibbetStatus = GorvanStatus = kAtRest;
}

void AffenEvent(AFFENEVENT e) {
  // Both statuses are set and ticked alike, so one stands for both. An event during a hit or its
  // rewind is dropped.
  if (GorvanStatus.event != EVENT_NONE) return;
  // The frame is kept, so that the rewind starts from the image on show instead of jumping.
  for (AffenStatus* status : {&GorvanStatus, &TibbetStatus}) {
    *status = {AFFEN_NORM, status->frame, e, kRewinding};
  }
}

void drawAffenOverlay() {
  animTick();
  drawDrummer(kTibbetPos, getTibbetPalette(), getTibbetFrame());
  drawDrummer(kGorvanPos, getGorvanPalette(), getGorvanFrame());
}
