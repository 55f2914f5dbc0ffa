// The program inside each of the sample disc's game images. It shows its content's title and what
// the menu handed it, and then ends, upon which the disc restarts.
#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The packer finds this marker and writes the title over it. Were the array not volatile, the
// compiler would be free to use the marker's text in its place.
volatile char s_title[64] = "@TITLE@";

constexpr int kWidth = 640, kHeight = 480;
constexpr Uint64 kShowMilliseconds = 8000;
// A pause of 33 gives at most about 30 pictures a second.
constexpr int kFrameMilliseconds = 33;

constexpr uint32_t kIndigo = 0x1B1440, kPanel = 0x2A2160, kCream = 0xFFF4E0;
constexpr uint32_t kCoral = 0xFF6B57, kGold = 0xFFC247;

constexpr double kMargin = 56, kColumnWidth = kWidth - 2 * kMargin;

// `key` names a value in the printed line and `label` on the screen, in this order. The panel has
// room for these five and the argument, ending at 172 + 6 * 33 + 20 = 390; one more row would take
// it to 423 and into the text at 424.
constexpr struct {
  const char *key, *label, *variable;
} kVariables[] = {
    {"reset-timer", "Reset timer (minutes)", "VANDIX_RESET_TIMER"},
    {"memory-card", "Memory card", "VANDIX_MEMORY_CARD"},
    {"recalibration", "Recalibration", "VANDIX_RECALIBRATION"},
    {"video-mode", "Video mode", "VANDIX_VIDEO_MODE"},
    {"image-position", "Position on the disc", "VANDIX_IMAGE_POSITION"},
};

struct Fact {
  std::string key, label, value;
};

// The deleter is a plain function pointer, so it has to be passed along with the object.
// unique_ptr doesn't call it for null, and a failed creation needs no special care.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::string stampedTitle() {
  std::string title;
  // Copied one by one, as string functions don't take volatile characters. The bound is checked
  // first, so a title that fills the array without a closing zero is read correctly too.
  for (size_t i = 0; i < sizeof s_title && s_title[i]; ++i) title += s_title[i];
  return title;
}

// Takes null for a missing argument. Missing values become words, so there is always one fact per
// row; a variable that is set but empty stays empty.
std::vector<Fact> factsOf(const char* argument) {
  std::vector<Fact> facts{{"argument", "Argument", argument ? argument : "none"}};
  for (const auto& [key, label, variable] : kVariables) {
    const char* value = std::getenv(variable);
    facts.push_back({key, label, value ? value : "unset"});
  }
  return facts;
}

void print(const std::string& title, const std::vector<Fact>& facts) {
  std::string line = "content: " + title;
  for (const Fact& fact : facts) line += " " + fact.key + "=" + fact.value;
  std::puts(line.c_str());
}

// `color` is 0xRRGGBB. Red is not masked, so the top byte must be 0. kCoral, 0xFF6B57, becomes 1,
// 0.42, 0.34.
void setColor(cairo_t* cairo, uint32_t color, double alpha = 1) {
  cairo_set_source_rgba(cairo, (color >> 16) / 255.0, (color >> 8 & 0xFF) / 255.0,
                        (color & 0xFF) / 255.0, alpha);
}

void fillRounded(cairo_t* cairo, double x, double y, double width, double height, double radius) {
  constexpr double kQuarter = std::numbers::pi / 2;
  // Text leaves a current point behind, and without a new path the first arc would be joined to it
  // by a line. cairo also draws the straight sides, as it links each arc to the one before.
  // `radius` may be at most half the shorter side.
  cairo_new_path(cairo);
  cairo_arc(cairo, x + width - radius, y + height - radius, radius, 0, kQuarter);
  cairo_arc(cairo, x + radius, y + height - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cairo, x + radius, y + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_arc(cairo, x + width - radius, y + radius, radius, 3 * kQuarter, 4 * kQuarter);
  cairo_fill(cairo);
}

struct Style {
  double size;
  cairo_font_weight_t weight;
  uint32_t color;
};

constexpr Style kHeading{15, CAIRO_FONT_WEIGHT_BOLD, kCoral};
constexpr Style kTitle{46, CAIRO_FONT_WEIGHT_BOLD, kCream};
constexpr Style kPlain{17, CAIRO_FONT_WEIGHT_NORMAL, kCream};
constexpr Style kValue{18, CAIRO_FONT_WEIGHT_BOLD, kGold};

// A text wider than `room` is set smaller.
void write(cairo_t* cairo, const Style& style, double x, double baseline, const std::string& text,
           double room = kColumnWidth) {
  cairo_select_font_face(cairo, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, style.weight);
  cairo_set_font_size(cairo, style.size);
  cairo_text_extents_t extents{};
  cairo_text_extents(cairo, text.c_str(), &extents);
  // The width grows about in proportion to the size, so a title of 46 that measures 1056 is set at
  // 23 to fit 528. An empty text measures 0 and never gets to the division.
  if (extents.x_advance > room) cairo_set_font_size(cairo, style.size * room / extents.x_advance);
  setColor(cairo, style.color);
  cairo_move_to(cairo, x, baseline);
  cairo_show_text(cairo, text.c_str());
}

// `elapsed` runs from 0 to 1.
void draw(cairo_t* cairo, const std::string& title, const std::vector<Fact>& facts,
          double elapsed) {
  // Each frame is painted from scratch and depends on `elapsed` alone, so late or skipped frames
  // do no harm.
  setColor(cairo, kIndigo);
  cairo_paint(cairo);

  // Rings spread from the corner as over a struck drum.
  constexpr int kRings = 5;
  constexpr double kRingGap = 44, kRingsSent = 4;
  cairo_set_line_width(cairo, 12);
  // Starts below 0 to hold the rings yet to come: ring -1 appears once `elapsed` passes 0.25. An
  // age of 2 means a radius of 88 and an opacity of 0.45 * 0.6 = 0.27. Ages from 5 on are skipped,
  // as the opacity would turn negative.
  for (int ring = -int(kRingsSent); ring < kRings; ++ring) {
    const double age = ring + elapsed * kRingsSent;
    if (age <= 0 || age >= kRings) continue;
    setColor(cairo, kCoral, 0.45 * (1 - age / kRings));
    cairo_new_path(cairo);
    cairo_arc(cairo, kWidth, 0, age * kRingGap, 0, 2 * std::numbers::pi);
    cairo_stroke(cairo);
  }

  write(cairo, kHeading, kMargin, 68, "NOW RUNNING");
  write(cairo, kTitle, kMargin, 118, title);
  write(cairo, kPlain, kMargin, 152, "The menu started this program and handed it:");

  constexpr double kPanelTop = 172, kPadding = 20, kRowHeight = 33, kValueLeft = 320;
  setColor(cairo, kPanel);
  fillRounded(cairo, kMargin, kPanelTop, kColumnWidth, double(facts.size()) * kRowHeight + kPadding,
              14);
  double baseline = kPanelTop;
  for (const Fact& fact : facts) {
    // Raised before writing, since text stands on its baseline: the first is at 205 and the sixth
    // at 370, 20 above the panel's end.
    baseline += kRowHeight;
    write(cairo, kPlain, kMargin + kPadding, baseline, fact.label);
    write(cairo, kValue, kValueLeft, baseline, fact.value,
          kWidth - kMargin - kPadding - kValueLeft);
  }

  constexpr double kBarTop = 436, kBarHeight = 8;
  write(cairo, kPlain, kMargin, 424, "Press any button to return to the menu");
  setColor(cairo, kPanel);
  fillRounded(cairo, kMargin, kBarTop, kColumnWidth, kBarHeight, kBarHeight / 2);
  setColor(cairo, kCoral);
  // Never narrower than it is high, or the round ends would cross as the time runs out.
  fillRounded(cairo, kMargin, kBarTop, std::max(kColumnWidth * (1 - elapsed), kBarHeight),
              kBarHeight, kBarHeight / 2);
}

// Empties the event queue once per frame, which also keeps the window responsive, and stops at the
// first event that ends the show.
bool playerLeaves() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // SDL reports pads that were there from the start in this way too, and sends button events
    // only for opened ones. For this event `which` is the device index that opening needs.
    if (event.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(event.cdevice.which);
    // Repeats are ignored, so a key still held down from before doesn't end the show at once.
    if (event.type == SDL_QUIT || event.type == SDL_CONTROLLERBUTTONDOWN ||
        (event.type == SDL_KEYDOWN && !event.key.repeat)) {
      return true;
    }
  }
  return false;
}

// With no display, SDL falls back on drivers that show nothing.
bool openDisplay() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  // Only valid after a successful SDL_Init; without a driver the name is null. string_view
  // compares the letters, where bare pointers would compare addresses.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

// Returns false if there is no window to be had.
bool show(const std::string& title, const std::vector<Fact>& facts) {
  if (!openDisplay()) return false;
  // The result is ignored because the show works without pads: a key or closing the window still
  // ends it.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  const Owned<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                  SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0),
                                 SDL_DestroyWindow);
  // The owners are released in reverse order: cairo's objects first, then the surface whose pixels
  // they draw on, then the window.
  const Owned<SDL_Surface> picture(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 0, SDL_PIXELFORMAT_XRGB8888),
      SDL_FreeSurface);
  if (!window || !picture) return false;
  // cairo draws straight into SDL's pixels without a copy. That needs matching layouts, 32 bits
  // with an unused top byte in both, and SDL's own row length, `pitch`. The null check above has
  // to come first.
  const Owned<cairo_surface_t> canvas(
      cairo_image_surface_create_for_data(static_cast<unsigned char*>(picture->pixels),
                                          CAIRO_FORMAT_RGB24, kWidth, kHeight, picture->pitch),
      cairo_surface_destroy);
  const Owned<cairo_t> cairo(cairo_create(canvas.get()), cairo_destroy);

  const Uint64 start = SDL_GetTicks64();
  // The time is tested before the events, so `shown` stays below kShowMilliseconds within the loop
  // and draw gets less than 1.
  for (Uint64 shown = 0; shown < kShowMilliseconds && !playerLeaves();
       shown = SDL_GetTicks64() - start) {
    // Fetched anew for each frame, since SDL invalidates it when the window changes size. It
    // belongs to the window and must not be freed.
    SDL_Surface* screen = SDL_GetWindowSurface(window.get());
    if (!screen) return false;
    draw(cairo.get(), title, facts, double(shown) / kShowMilliseconds);
    // cairo may hold back drawing until it is flushed, and SDL is about to read the pixels.
    cairo_surface_flush(canvas.get());
    SDL_BlitScaled(picture.get(), nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(window.get());
    SDL_Delay(kFrameMilliseconds);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string title = stampedTitle();
  const std::vector<Fact> facts = factsOf(argc > 1 ? argv[1] : nullptr);
  // The variable counts when it is set, even if empty, and then no window is tried. Otherwise the
  // facts are printed only if show fails, also if it does so midway.
  if (std::getenv("VANDIX_HEADLESS") || !show(title, facts)) print(title, facts);
  // By now show has returned and released its window and surfaces, which must happen before SDL
  // shuts down. The call does no harm if SDL was never started.
  SDL_Quit();
}
