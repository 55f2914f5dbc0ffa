/*
 * Loads one music file whole into the heap and plays it from there through a single player.
 * ApInitMw() comes before ApStart(), which fills adxdat and adxt[0]. Muting and resuming test
 * adxdat first and so do nothing until the file is loaded.
 */
#include "parvista/playback/adx_files/adx.h"

#include <cstring>

#include "parvista/playback/adx_files/USR_VJ.h"
#include "vandix/kit/adxf.h"
#include "vandix/kit/adxm.h"
#include "vandix/sdk/os.h"

AP_OBJ ap_obj;

namespace {

constexpr uintptr_t kImageAlignment = 64;
constexpr s32 kMusicChannels = 2;
constexpr s32 kFadeStep = 4;

}  // namespace

void ApInitMw(AP_OBJ*) { ADXT_Init(); }

void ApStart(AP_OBJ* ap) {
  ap->adxdat = ap_load_file(ap->adxfname, &ap->adxptr);
  ap->adxt[0] = ADXT_Create(kMusicChannels, ap->work[0], sizeof ap->work[0]);
  if (!ap->adxt[0]) OS_PANIC("the music player cannot be created");
}

void* ap_load_file(const char* fname, void** ptr) {
  ADXF file = ADXF_Open(fname, nullptr);

  // The spare sector makes room for the alignment.
  const s32 sectors = ADXF_GetFsizeSct(file) + 1;
  const u32 size = u32(sectors) * ADXF_SECTOR_SIZE;
  *ptr = UsrMalloc(size);
  if (!*ptr) OS_PANIC("%s: too large for the memory that is left", fname);
  std::memset(*ptr, 0, size);
  // Negating the unsigned address gives the distance to the next multiple of 64: an address ending
  // in 0x20 moves on by 32, an aligned one by 0.
  u8* image = static_cast<u8*>(*ptr) + -reinterpret_cast<uintptr_t>(*ptr) % kImageAlignment;

  ADXF_ReadNw(file, sectors, image);
  UsrInitSync(2);
  while (ADXF_GetStat(file) != ADXF_STAT_READEND) {
    UsrSyncFrame();
    ADXM_ExecMain();
    UsrWaitVBlank();
  }
  ADXF_Close(file);
  return image;
}

void adx_mute() {
  if (!ap_obj.adxdat) return;
  const s32 state = ADXT_GetStat(ap_obj.adxt[0]);
  if (state == ADXT_STAT_PLAYING || state == ADXT_STAT_DECEND) ADXT_Stop(ap_obj.adxt[0]);
}

void adx_resume() {
  // Only a stopped player is started, so music that is still playing is not thrown back to its
  // beginning.
  if (ap_obj.adxdat && ADXT_GetStat(ap_obj.adxt[0]) == ADXT_STAT_STOP) {
    ADXT_StartMem(ap_obj.adxt[0], ap_obj.adxdat);
  }
}

void adx_turnDownVolume(AP_OBJ* ap) {
  const s32 volume = ADXT_GetOutVol(ap->adxt[0]);
  // The last full step overshoots: -996 goes to -1000, and the next step sets -999.
  ADXT_SetOutVol(ap->adxt[0], volume > kSilentVolume ? volume - kFadeStep : kSilentVolume);
}
