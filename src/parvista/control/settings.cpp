/*
 * Turns three sections of the configuration text into variables that the rest of the program reads
 * through getters. A table ties each tag to a variable or a setter, and a tag that is absent
 * leaves the default in place. The contents section works differently: each of its lines may add a
 * record to the contents table.
 */
#include "parvista/control/settings.h"

#include "parvista/control/container.h"
#include "parvista/control/nocontents.h"
#include "parvista/menu/contentline.h"
#include "parvista/menu/util.h"
#include "vandix/sdk/os.h"
#include "vandix/sdk/pad.h"

char g_FlagsBitmap[256];

namespace {

// In seconds, and kept if the section has no <TIMER>.
int s_timerInterval = 60;
StartTiming s_movie_start_timing = AT_ONCE;
int s_wait;
int s_semiAuto_flag;  // stored only

SEStatus s_seStatus;
char s_bgmFilename[256];  // stored only; the music file has a fixed name

int s_contents;

void setStartTiming(std::string_view word) {
  // Any other word, even a misspelt one, means MUSIC_END. Only a missing tag keeps the default
  // AT_ONCE.
  s_movie_start_timing = word == "AT_ONCE" ? AT_ONCE : MUSIC_END;
}

// Any other word turns recalibration back on.
void setPurpose(std::string_view word) { __PADDisableRecalibration(word == "sales-promotion"); }

void setBgmFilename(std::string_view word) { copyText(s_bgmFilename, "/" + std::string(word)); }

// Right comes first. Needs two numbers, which the 2 in the tag table asks for. Only the low eight
// bits are kept, so 300 would become 44.
void setBgmVolume(std::span<const int> n) {
  s_seStatus.bgmVolume_r = static_cast<u8>(n[0]);
  s_seStatus.bgmVolume_l = static_cast<u8>(n[1]);
}

// Unlike a layout, these sections govern the whole run, so a value beyond the limit stops it.
void parseSettings(const char* body, const char* unknownTagFormat,
                   std::initializer_list<Tag> tags) {
  // Checks every line up to the end tag before the second pass stores anything.
  forEachLine(body, [](const ConfigLine& line) {
    line.checkTokens(3);
    return line.tag() != kEndTag;
  });
  parseSection(body, unknownTagFormat, kLongestToken, tags);
}

}  // namespace

void loadSystemConfig() {
  using namespace value;
  parseSettings(getSystemSection(), "Unknown tag found in loadSystemConfig. %s.\n",
                {
                    {"<TIMER>", count(s_timerInterval)},
                    {"<START_TIMING>", word(setStartTiming)},
                    {"<PURPOSE>", word(setPurpose)},
                    {"<WAIT>", count(s_wait)},
                    {"<SEMI_AUTO>", count(s_semiAuto_flag)},
                    {"<FLAGS_BITMAP>", word(g_FlagsBitmap)},
                });
}

void loadSoundConfig() {
  using namespace value;
  parseSettings(getSoundSection(), "Unknown tag found in loadSoundConfig. %s.\n",
                {
                    {"<BGM_FILENAME>", word(setBgmFilename)},
                    {"<BGM_VOLUME>", numbers(2, setBgmVolume)},
                    {"<OKAI_VOLUME>", count(s_seStatus.okaiVolume)},
                    {"<CANCEL_VOLUME>", count(s_seStatus.cancelVolume)},
                    {"<SELECT_VOLUME>", count(s_seStatus.selectVolume)},
                    {"<START_VOLUME>", count(s_seStatus.startVolume)},
                });
}

void loadContentsConfig() {
  s_contents = 0;
  forEachLine(getContentsSection(), [](const ConfigLine& line) {
    if (line.tag() == kEndTag) return false;
    if (!isContentLine(line)) {
      OSReport("Unknown tag found in loadContentsConfig. %s.\n", std::string(line.tag()).c_str());
      return true;
    }

    // Tested only when a further content line turns up, so exactly 100 pass. The 101st panics even
    // if its rating would have kept it out.
    if (s_contents == kMaxContents) line.panic("there are more than 100 contents");
    // A line that adds 0 leaves the index where it is, and the next one fills the same slot, so
    // the table has no gaps.
    s_contents += initDemoContents(&g_demoContents[s_contents], line.text.data(), getCountryCode(),
                                   getRatingGrade());
    return true;
  });
  if (s_contents == 0) noAvailableContentsPhase();
}

int getTimerInterval() { return s_timerInterval; }
StartTiming getStartTiming() { return s_movie_start_timing; }
int getOpeningWait() { return s_wait; }
const SEStatus& getSEStatus() { return s_seStatus; }
int getLoadedContents() { return s_contents; }
