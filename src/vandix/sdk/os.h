// OS: the debug console, memory, time, alarms, settings, the ROM font and the reset.
#pragma once

#include "vandix/sdk/types.h"

void OSInit();

// Debug console

[[gnu::format(printf, 1, 2)]] void OSReport(const char* format, ...);
[[noreturn, gnu::format(printf, 3, 4)]] void OSPanic(const char* source, int line,
                                                     const char* format, ...);

// A panic that names the place where it stands.
#define OS_PANIC(...) OSPanic(__FILE_NAME__, __LINE__, __VA_ARGS__)

// Memory

constexpr u32 OSRoundUp32B(u32 size) { return (size + 31) & ~u32{31}; }

// The arena is the main memory that nobody has claimed yet.
void* OSGetArenaLo();
void* OSGetArenaHi();
void OSSetArenaLo(void* lo);
u32 OSGetConsoleSimulatedMemSize();

using OSHeapHandle = int;
extern OSHeapHandle __OSCurrHeap;

// Makes room for `maxHeaps` heaps and returns the new low bound of the arena.
void* OSInitAlloc(void* lo, void* hi, int maxHeaps);
OSHeapHandle OSCreateHeap(void* lo, void* hi);
void OSSetCurrentHeap(OSHeapHandle heap);

// Blocks are 32-byte aligned. Returns null when the heap has no room.
void* OSAllocFromHeap(OSHeapHandle heap, u32 size);
void OSFreeToHeap(OSHeapHandle heap, void* block);

// Returns the free bytes.
s32 OSCheckHeap(OSHeapHandle heap);

// The graphics processor sees what the program wrote into a texture only after this.
void DCFlushRangeNoSync(const void* start, u32 size);

// Time

using OSTime = s64;
inline constexpr u32 OS_BUS_CLOCK = 240'000'000;
inline constexpr u32 OS_TIMER_CLOCK = OS_BUS_CLOCK / 4;  // ticks a second

constexpr s64 OSTicksToMilliseconds(OSTime ticks) { return ticks / (OS_TIMER_CLOCK / 1000); }

// Ticks since the console clock's origin. May be polled in a busy wait.
OSTime OSGetTime();

struct OSStopwatch {
  OSTime total;
  OSTime startedAt;
  BOOL running;
};

void OSStartStopwatch(OSStopwatch* watch);
void OSStopStopwatch(OSStopwatch* watch);
void OSResetStopwatch(OSStopwatch* watch);
OSTime OSCheckStopwatch(const OSStopwatch* watch);

// Interrupts and alarms

// Returns the level to hand to OSRestoreInterrupts. The program must not wait in between.
BOOL OSDisableInterrupts();
void OSRestoreInterrupts(BOOL level);

struct OSContext;
struct OSAlarm {
  OSTime due;
  uint64_t serial;
};
using OSAlarmHandler = void (*)(OSAlarm* alarm, OSContext* context);

void OSInitAlarm();
void OSCreateAlarm(OSAlarm* alarm);
void OSSetAlarm(OSAlarm* alarm, OSTime delay, OSAlarmHandler handler);
void OSCancelAlarm(OSAlarm* alarm);

// Language

enum : u8 {
  OS_LANG_ENGLISH,
  OS_LANG_GERMAN,
  OS_LANG_FRENCH,
  OS_LANG_SPANISH,
  OS_LANG_ITALIAN,
  OS_LANG_DUTCH,
  OS_LANG_COUNT,
};

// The settings memory can hold numbers that are none of the above.
u8 OSGetLanguage();
void OSSetLanguage(u8 language);

// ROM font

struct OSFontHeader {
  u16 cellWidth, cellHeight;
  u16 sheetWidth, sheetHeight;
  u16 sheetFormat;  // a GXTexFmt
};

// Loads the font into a 32-byte-aligned block of OSGetFontSize() bytes; null on failure.
u32 OSGetFontSize();
OSFontHeader* OSLoadFont(void* block);

// Gives the sheet, the top-left texel and the advance of the character at `text`, and returns the
// position behind it. At the end of the text it gives a null image and nothing else.
const char* OSGetFontTexture(const char* text, void** image, s32* x, s32* y, s32* width);

// Reset, and what is left in low memory for the next program

enum { OS_RESET_RESTART, OS_RESET_HOTRESET, OS_RESET_SHUTDOWN };

BOOL OSGetResetSwitchState();

// `forceMenu` sends a hot reset to the system menu; the other types ignore it.
[[noreturn]] void OSResetSystem(int type, u32 resetCode, BOOL forceMenu);

// The next program is ended after so many minutes, at most 31; 0 is never.
void __OSSetResetButtonTimer(u8 minutes);
void __OSSetImagePosition(u32 discPosition);
