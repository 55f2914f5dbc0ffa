/*
 * Carries the program's system calls over to the console object, which holds the memory, clock,
 * settings and ports. What is kept here is the arena's low bound, the list of heaps and the loaded
 * font. OSInit comes first, as it sets the arena from which the program cuts its heaps; a heap
 * must exist before anything can be allocated from it.
 */
#include "vandix/sdk/os.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "vandix/machine/console.h"
#include "vandix/machine/rom_font.h"
#include "vandix/machine/texels.h"

using vandix::console;
namespace rom_font = vandix::rom_font;

// Lets OSTime values and the clock's ticks be added without conversion.
static_assert(OS_TIMER_CLOCK == vandix::kTicksPerSecond);

// -1 means that no heap has been chosen yet; it is not a valid handle.
OSHeapHandle __OSCurrHeap = -1;

namespace {

constexpr u8 kLongestResetTimer = 31;

// Laid out in the caller's block by OSLoadFont. The sheet comes first and is aligned for use as a
// texture.
struct LoadedFont {
  alignas(32) u8 sheet[rom_font::kSheetSize * rom_font::kSheetSize *
                       vandix::texelBytes(rom_font::kSheetFormat)];
  rom_font::Glyphs glyphs;
  OSFontHeader header;
};

void* s_arenaLo = nullptr;
// A handle is an index into this list. Heaps are never removed, so handles stay valid.
std::vector<vandix::Heap> s_heaps;
LoadedFont* s_font = nullptr;

// Formats twice, first to measure and then to write. The first pass uses up its argument list,
// hence the copy.
[[gnu::format(printf, 1, 0)]] std::string formatted(const char* format, va_list arguments) {
  va_list again;
  va_copy(again, arguments);
  // A formatting error is reported as a negative length, which becomes an empty text here.
  std::string text(std::max(std::vsnprintf(nullptr, 0, format, again), 0), '\0');
  va_end(again);
  // The extra byte is for the closing zero, which falls on the string's own terminator.
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

}  // namespace

void OSInit() { s_arenaLo = console().mainMemory.bytes().data(); }

void OSReport(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  console().debug.print(formatted(format, arguments));
  va_end(arguments);
}

void OSPanic(const char* source, int line, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const std::string message = formatted(format, arguments);
  va_end(arguments);
  console().panic(source, line, message);
}

void* OSGetArenaLo() { return s_arenaLo; }
// The end is one past the last byte, so its address is taken without dereferencing it.
void* OSGetArenaHi() { return std::to_address(console().mainMemory.bytes().end()); }
void OSSetArenaLo(void* lo) { s_arenaLo = lo; }
u32 OSGetConsoleSimulatedMemSize() { return static_cast<u32>(console().mainMemory.bytes().size()); }

// The heaps' books are kept on the host, so they take nothing from the arena.
void* OSInitAlloc(void* lo, void*, int maxHeaps) {
  s_heaps.reserve(maxHeaps);
  return lo;
}

// `hi` is exclusive: the heap covers the bytes from `lo` up to the one before it.
OSHeapHandle OSCreateHeap(void* lo, void* hi) {
  s_heaps.emplace_back(std::span(static_cast<u8*>(lo), static_cast<u8*>(hi)));
  return static_cast<OSHeapHandle>(s_heaps.size() - 1);
}

void OSSetCurrentHeap(OSHeapHandle heap) { __OSCurrHeap = heap; }

void* OSAllocFromHeap(OSHeapHandle heap, u32 size) { return s_heaps.at(heap).allocate(size); }

// The rasterizer is told which memory was released, since textures may have been made from it.
void OSFreeToHeap(OSHeapHandle heap, void* block) {
  console().rasterizer().memoryFreed(s_heaps.at(heap).release(block));
}

s32 OSCheckHeap(OSHeapHandle heap) { return static_cast<s32>(s_heaps.at(heap).freeBytes()); }

void DCFlushRangeNoSync(const void* start, u32 size) {
  console().rasterizer().memoryChanged({static_cast<const u8*>(start), size});
}

// Polling first lets the clock move on, so a loop that waits for a time can end. The configured
// start is in seconds and is converted to ticks.
OSTime OSGetTime() {
  console().clock.poll();
  return console().options.clockSeconds * OS_TIMER_CLOCK + console().clock.now();
}

void OSStartStopwatch(OSStopwatch* watch) { *watch = {watch->total, console().clock.now(), TRUE}; }
// The total is computed from the old state before the watch is overwritten. Stopping a stopped
// watch keeps its total.
void OSStopStopwatch(OSStopwatch* watch) { *watch = {OSCheckStopwatch(watch), 0, FALSE}; }
void OSResetStopwatch(OSStopwatch* watch) { *watch = {}; }

// With a total of 100, a start at 50 and the clock at 80, a running watch shows 130.
OSTime OSCheckStopwatch(const OSStopwatch* watch) {
  return watch->total + (watch->running ? console().clock.now() - watch->startedAt : 0);
}

BOOL OSDisableInterrupts() { return console().clock.enableInterrupts(false); }
void OSRestoreInterrupts(BOOL level) { console().clock.enableInterrupts(level); }

// Alarms are events of the clock, which runs from power-on.
void OSInitAlarm() {}

void OSCreateAlarm(OSAlarm* alarm) { *alarm = {}; }

// The time and serial number returned by the clock identify the event for OSCancelAlarm. The event
// keeps the pointer, so the alarm must stay in place until it fires or is cancelled. The handler
// gets a null context.
void OSSetAlarm(OSAlarm* alarm, OSTime delay, OSAlarmHandler handler) {
  vandix::Clock& clock = console().clock;
  std::tie(alarm->due, alarm->serial) =
      clock.at(clock.now() + delay, [=] { handler(alarm, nullptr); });
}

void OSCancelAlarm(OSAlarm* alarm) { console().clock.cancel({alarm->due, alarm->serial}); }

u8 OSGetLanguage() { return console().settings.language(); }

void OSSetLanguage(u8 language) {
  if (!console().settings.setLanguage(language)) {
    OSReport("The language cannot be stored in %s.\n", console().options.state.c_str());
  }
}

u32 OSGetFontSize() { return sizeof(LoadedFont); }

// The returned header lies inside the block, and OSGetFontTexture reads from it too, so the block
// must be kept as long as the font is used.
OSFontHeader* OSLoadFont(void* block) {
  s_font = new (block) LoadedFont;
  s_font->header = {rom_font::kCellSize, rom_font::kCellSize, rom_font::kSheetSize,
                    rom_font::kSheetSize, static_cast<u16>(rom_font::kSheetFormat)};
  return rom_font::load(s_font->sheet, s_font->glyphs) ? &s_font->header : nullptr;
}

const char* OSGetFontTexture(const char* text, void** image, s32* x, s32* y, s32* width) {
  *image = *text ? s_font->sheet : nullptr;
  if (!*text) return text;
  // Without the cast, characters above 127 could become negative indices where char is signed.
  const rom_font::Glyph& glyph = s_font->glyphs[static_cast<u8>(*text)];
  *x = glyph.x;
  *y = glyph.y;
  *width = glyph.width;
  return text + 1;
}

// Polls first, so a loop that waits for the button sees it change.
BOOL OSGetResetSwitchState() {
  console().clock.poll();
  return console().ports.readResetButton();
}

// Every type but a shutdown or a forced hot reset ends in a plain restart.
void OSResetSystem(int type, u32, BOOL forceMenu) {
  if (type == OS_RESET_SHUTDOWN) console().powerOff();
  if (type == OS_RESET_HOTRESET && forceMenu) console().enterSystemMenu();
  console().restart();
}

void __OSSetResetButtonTimer(u8 minutes) {
  // A request for 45 minutes is stored as 31.
  console().lowMemory.resetTimerMinutes = std::min(minutes, kLongestResetTimer);
}

void __OSSetImagePosition(u32 discPosition) { console().lowMemory.imagePosition = discPosition; }
