/*
 * Runs two loops that read the controllers, draw one frame and then decide whether to go on. The
 * menu keeps its focus, language and file state in local variables and hands them to the drawing
 * code. A step changes the console or the card at once, so leaving the menu has nothing left to
 * save. Controllers, graphics and font must be set up beforehand.
 */
#include "parvista/control/debug.h"

#include "parvista/display/DEMO/MyDEMOInit.h"
#include "parvista/display/font.h"
#include "parvista/display/graphics.h"
#include "parvista/menu/keyrepeat.h"
#include "parvista/menu/mixedcontroller.h"
#include "parvista/playback/reset.h"
#include "vandix/sdk/card.h"

namespace {

constexpr int kDisclaimerFrames = 121;
constexpr int kBlinkPeriod = 60;

constexpr u32 kRed = 0xFF0000FF;
constexpr u32 kGreen = 0x00FF00FF;
constexpr f32 kLabelX = -250;
constexpr f32 kValueX = 20;

constexpr char kRatingFile[] = "vTS_Parvista.conf";
constexpr const char* kLanguageNames[OS_LANG_COUNT] = {"English", "German",  "French",
                                                       "Spanish", "Italian", "Dutch"};

enum : u32 { kLanguageLine, kFileLine };
enum : s32 { kFileExists, kFileDeleted };

// Indexed by kLanguageLine and kFileLine, like the values in showMenuFrame(), so the orders must
// agree. The cursor starts at x 0: a width of 120 puts its marks at 0 and 120, around the value at
// 20.
constexpr struct {
  const char* label;
  f32 y, cursorWidth;
} kMenuLines[] = {{"IPL Language:", 150, 120}, {"Memory Card File:", 130, 140}};

// A mount keeps its area, so the entry check and the deletion each have their own.
alignas(32) u8 memoryCardWorkArea[2][CARD_WORK_AREA_SIZE];

// Tells only whether a card is there. A mount that fails shows up later, when the file cannot be
// opened.
bool mountCard(u8* workArea) {
  if (!CARDProbe(CARD_SLOT_A)) return false;
  CARDMount(CARD_SLOT_A, workArea, nullptr);
  CARDCheck(CARD_SLOT_A);
  return true;
}

s32 stateOfFile(const char* filename) {
  CARDFileInfo info;
  // Any result but CARD_READY counts as deleted, not just a missing file.
  return CARDOpen(CARD_SLOT_A, filename, &info) == CARD_READY ? kFileExists : kFileDeleted;
}

// Returns the file's state afterwards. Without a card there is no file.
s32 delete_file(const char* filename) {
  if (!mountCard(memoryCardWorkArea[1])) return kFileDeleted;
  CARDDelete(CARD_SLOT_A, filename);
  // Opening the file again tells whether the deletion worked, so after a failed one it still reads
  // as existing.
  return stateOfFile(filename);
}

u8 stepLanguage(u8 language, int step) {
  if (step > 0) {
    // Wraps at both ends: right from Dutch gives English, left from English gives Dutch.
    language = language == OS_LANG_DUTCH ? OS_LANG_ENGLISH : language + 1;
  } else {
    language = language == OS_LANG_ENGLISH ? OS_LANG_DUTCH : language - 1;
  }
  OSReport("language: %i\n", language);
  OSSetLanguage(language);
  return language;
}

void readControls() {
  resetHandling(OS_RESET_HOTRESET);
  read_mixed_controller();
}

void drawBlinkCursor(f32 x, f32 y, f32 w) {
  static int s_tick;
  // The marks show for ticks 0 to 29 and vanish for 30 to 59, at one tick a call.
  if (s_tick < kBlinkPeriod / 2) {
    drawString(x, y, "<", 1, kOpaqueWhite);
    drawString(x + w, y, ">", 1, kOpaqueWhite);
  }
  s_tick = (s_tick + 1) % kBlinkPeriod;
}

void showDisclaimerFrame() {
  DEMOBeforeRender();
  loadStandardCamera();
  drawString(kLabelX, 200, "DEBUG VERSION", 1, kRed);
  drawString(kLabelX, 150, "Build Date: " __DATE__ ", " __TIME__, 1, kOpaqueWhite);
  drawString(kLabelX, 130, "Australian Version", 1, kOpaqueWhite);
  drawString(kLabelX, 100, "SDK Version: 08May2003Patch5", 1, kOpaqueWhite);
  drawString(kLabelX, -100, "Z Button - Debug menu.", 1, kGreen);
  DEMODoneRender();
}

void showMenuFrame(u32 focus, u8 language, s32 mc_file) {
  const char* values[] = {language < OS_LANG_COUNT ? kLanguageNames[language] : "Unknown",
                          mc_file == kFileExists ? "existing" : "deleted"};
  DEMOBeforeRender();
  loadStandardCamera();
  drawString(kLabelX, 200, "DEBUG menu", 1, kRed);
  for (const u32 line : {kLanguageLine, kFileLine}) {
    drawString(kLabelX, kMenuLines[line].y, kMenuLines[line].label, 1, kOpaqueWhite);
    drawString(kValueX, kMenuLines[line].y, values[line], 1, kOpaqueWhite);
  }
  drawBlinkCursor(0, kMenuLines[focus].y, kMenuLines[focus].cursorWidth);
  DEMODoneRender();
}

}  // namespace

void showDebugDisclaimer() {
  for (int frame = 0; frame < kDisclaimerFrames; ++frame) {
    readControls();
    showDisclaimerFrame();
    if (is_mixed_controller_touched()) return;
  }
}

void showDebugMenu() {
  KeyRepeat right, left, up, down;
  u32 focus = kLanguageLine;
  u8 language = OSGetLanguage();
  s32 mc_file = mountCard(memoryCardWorkArea[0]) ? stateOfFile(kRatingFile) : kFileDeleted;

  do {
    readControls();
    const Direction dir = get_mixed_direction();
    // Both are asked in every pass, also with false, so that they see their direction released.
    const int step = right.keyIn(dir == Right) - left.keyIn(dir == Left);
    // Up and down are handled further below, so a step acts on the line that the last frame showed
    // as focused.
    if (step && focus == kLanguageLine) language = stepLanguage(language, step);
    // Left and right both delete.
    if (step && focus == kFileLine) mc_file = delete_file(kRatingFile);
    if (up.keyIn(dir == Up)) focus = kLanguageLine;
    if (down.keyIn(dir == Down)) focus = kFileLine;

    showMenuFrame(focus, language, mc_file);
  } while (!is_determine_button_pressed());
}
