/*
 * Shows looping movies as textures. The audio source opens each started movie and plays it, which
 * also decodes its pictures; the program fetches a picture, converts it to tiled luma and chroma,
 * and releases it. Initialising fixes the picture lead and connects the source; a player's output
 * size must be set before a conversion. A fetched picture belongs to the player rather than to the
 * movie, so stopping or starting leaves it usable.
 */
#include "vandix/kit/mwply.h"

#include <cstring>
#include <list>

#include "vandix/kit/internal.h"
#include "vandix/kit/movie.h"
#include "vandix/machine/console.h"
#include "vandix/machine/texels.h"

extern "C" {
#include <libavutil/imgutils.h>
}

using namespace vandix;

namespace {

constexpr AVPixelFormat kPlanarFormat = AV_PIX_FMT_YUV420P;

struct Planes {
  std::array<u8*, 4> rows;
  std::array<int, 4> pitches;

  const u8* at(int plane, int x, int y) const {
    return rows[plane] + ptrdiff_t{y} * pitches[plane] + x;
  }
};

// Handles are pointers to the base part and are cast back with no check but for null, so only
// those made by mwPlyCreateSofdec will do.
struct Player : MW_PLY_OBJ {
  MwsfdCrePrm parameters{};
  MwsfdStat status = MWSFD_STAT_STOP;
  int entry = 0;
  std::optional<kit::Movie> movie;

  host::AvPtr<AVFrame> fetched;
  // False for a picture left over from an earlier movie, whose release must not report the new one
  // as playing.
  bool fetchedFromThisMovie = false;
  int outputWidth = 0, outputHeight = 0;
  host::AvPtr<SwsContext> scaler;
};

std::list<Player> s_players;
// Handed to a movie when it is opened, so a later change does not reach one already open.
int64_t s_pictureLead = 0;

Player& playerOf(MW_PLY_OBJ* player) { return static_cast<Player&>(kit::checked(player)); }

void stop(MW_PLY_OBJ* handle) {
  Player& player = playerOf(handle);
  player.status = MWSFD_STAT_STOP;
  player.movie.reset();
  player.fetchedFromThisMovie = false;
}

constexpr MwsfdIf kInterface = {stop, [](MW_PLY_OBJ* player) { return playerOf(player).status; }};

void playMovies(std::span<Sample> sum) {
  if (console().drive.state() != DriveState::Ready) return;
  for (Player& player : s_players) {
    if (player.status == MWSFD_STAT_STOP) continue;
    // Opening waits for this point, past the test of the drive, because it reads the disc. It also
    // decodes the first picture, which the program can fetch from then on.
    if (!player.movie) {
      const MwsfdCrePrm& limits = player.parameters;
      player.movie.emplace(console().disc, player.entry,
                           kit::Movie::Limits{limits.max_width, limits.max_height, s_pictureLead});
    }
    player.movie->play(sum);
  }
}

// The fetched picture itself if it has the output's size, or else a scaled one in the work area.
Planes planesAtOutputSize(Player& player) {
  const AVFrame& frame = *player.fetched;
  Planes planes{};
  if (frame.width == player.outputWidth && frame.height == player.outputHeight &&
      frame.format == kPlanarFormat) {
    std::copy_n(frame.data, planes.rows.size(), planes.rows.begin());
    std::copy_n(frame.linesize, planes.pitches.size(), planes.pitches.begin());
    return planes;
  }
  // With an alignment of 1 the planes lie packed, as mwPlyCalcWorkCprmSfd counts them, so an
  // output within the largest size fits the work area.
  av_image_fill_arrays(planes.rows.data(), planes.pitches.data(),
                       static_cast<u8*>(player.parameters.work), kPlanarFormat, player.outputWidth,
                       player.outputHeight, 1);
  // The call reuses the old context or frees it, so ownership is given up first and the result
  // taken back.
  player.scaler.reset(sws_getCachedContext(player.scaler.release(), frame.width, frame.height,
                                           AVPixelFormat(frame.format), player.outputWidth,
                                           player.outputHeight, kPlanarFormat, SWS_BILINEAR,
                                           nullptr, nullptr, nullptr));
  if (player.scaler) {
    sws_scale(player.scaler.get(), frame.data, frame.linesize, 0, frame.height, planes.rows.data(),
              planes.pitches.data());
  }
  return planes;
}

// Calls `fillRow(x, y, to)` for each row of each tile, in the order they lie in memory.
template <TextureFormat Format, class FillRow>
void fillTiles(void* texture, int width, int height, FillRow fillRow) {
  auto* to = static_cast<u8*>(texture);
  for (int top = 0; top < height; top += kTileHeight) {
    for (int x = 0; x < width; x += tileWidth(Format)) {
      for (int y = top; y < top + kTileHeight; ++y) {
        fillRow(x, y, to);
        to += ptrdiff_t{tileWidth(Format)} * texelBytes(Format);
      }
    }
  }
}

}  // namespace

void mwPlyInitSfdFx(const MwsfdInitPrm* parameters) {
  // The extra half cycle puts the change of picture midway between two fetches, where the
  // coarseness of the audio frames cannot make it fall now on one side and now on the other.
  const double fields = parameters->disp_latency + parameters->disp_cycle / 2.0;
  // At 60 fields a second, a latency of 1 and a cycle of 2 give 1 + 1 = 2 fields, a lead of one
  // thirtieth of a second in samples.
  s_pictureLead = static_cast<int64_t>(fields * kSampleRate / parameters->vhz);
  kit::addSource(playMovies);
}

s32 mwPlyCalcWorkCprmSfd(const MwsfdCrePrm* parameters) {
  return av_image_get_buffer_size(kPlanarFormat, parameters->max_width, parameters->max_height, 1) +
         AV_INPUT_BUFFER_PADDING_SIZE;
}

MW_PLY_OBJ* mwPlyCreateSofdec(const MwsfdCrePrm* parameters) {
  if (!parameters->work || parameters->wksize < mwPlyCalcWorkCprmSfd(parameters)) return nullptr;
  Player& player = s_players.emplace_back();
  player.vtbl = &kInterface;
  player.parameters = *parameters;
  return &player;
}

void mwPlyStartFnameLp(MW_PLY_OBJ* player, const char* path) {
  // Stopping drops the old movie, so that the audio source opens the new entry at its next turn
  // with the drive ready.
  stop(player);
  playerOf(player).entry = kit::findFile(path);
  playerOf(player).status = MWSFD_STAT_PREP;
}

void mwPlyGetCurFrm(MW_PLY_OBJ* handle, MwsfdFrmObj* frame) {
  Player& player = playerOf(handle);
  // A picture still held is handed out again; a new one is taken only after its release.
  if (!player.fetched && player.movie) {
    player.fetched = player.movie->takePicture();
    player.fetchedFromThisMovie = player.fetched != nullptr;
  }
  frame->bufadr = player.fetched ? player.fetched->data[0] : nullptr;
}

// Were the player to report playing any sooner, the program would draw its old textures, and show
// a flash of the movie before.
void mwPlyRelCurFrm(MW_PLY_OBJ* handle) {
  Player& player = playerOf(handle);
  if (player.fetchedFromThisMovie) player.status = MWSFD_STAT_PLAYING;
  player.fetched.reset();
}

void mwPlyFxSetOutBufSize(MW_PLY_OBJ* handle, s32 width, s32 height) {
  Player& player = playerOf(handle);
  // Chroma has half the size, and its tiles must come out whole as well: a height of 484 is
  // refused, since its 242 chroma rows do not fill tiles of 4.
  if (width > player.parameters.max_width || height > player.parameters.max_height ||
      width % tileWidth(TextureFormat::I8) || height % (2 * kTileHeight)) {
    kit::fail("the movie player cannot convert to this size");
  }
  player.outputWidth = width;
  player.outputHeight = height;
}

void mwPlyFxCnvFrmY84C44(MW_PLY_OBJ* handle, const MwsfdFrmObj* frame, void* luma, void* chroma) {
  Player& player = playerOf(handle);
  // Also refuses a frame object that was filled when no picture was due, as its address is null.
  if (!player.fetched || frame->bufadr != player.fetched->data[0]) {
    kit::fail("the movie player was handed a picture that is not fetched");
  }
  const Planes planes = planesAtOutputSize(player);
  const int width = player.outputWidth, height = player.outputHeight;

  fillTiles<TextureFormat::I8>(luma, width, height, [planes](int x, int y, u8* to) {
    std::memcpy(to, planes.at(0, x, y), tileWidth(TextureFormat::I8));
  });
  fillTiles<TextureFormat::IA8>(chroma, width / 2, height / 2, [planes](int x, int y, u8* to) {
    const u8* cb = planes.at(1, x, y);
    const u8* cr = planes.at(2, x, y);
    // Four texels of two bytes each, Cb before Cr, make one row of a tile.
    const u8 row[] = {cb[0], cr[0], cb[1], cr[1], cb[2], cr[2], cb[3], cr[3]};
    std::memcpy(to, row, sizeof row);
  });
}
