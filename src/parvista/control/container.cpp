/*
 * Reads the configuration text, leaves out the contents rated above the allowed grade, and finds
 * where each section starts. The raw text goes into a temporary buffer, is filtered into
 * g_configBuffer and is then scanned for tags, in that order. The section pointers point into
 * g_configBuffer, so its text must stay in place while they are used. Sections belong to contents
 * by their order alone, so a dropped content has to lose its sections along with its line. A
 * missing required section or an exceeded limit ends in a panic.
 */
#include "parvista/control/container.h"

#include <string>
#include <vector>

#include "parvista/menu/contentline.h"
#include "parvista/menu/textfile.h"
#include "parvista/menu/util.h"
#include "vandix/sdk/os.h"

char g_configBuffer[128 * 1024];

namespace {

constexpr char kContentsTag[] = "<CONTENTS_TXT>";
constexpr char kFinishTag[] = "<FINISH>";
constexpr size_t kLongestLine = 1023;
constexpr size_t kLongestDroppedFolder = 236;

// Separate from the result, since writing CR LF can make the text longer than what has been read
// so far.
alignas(32) char s_tmpConfigBuffer[sizeof g_configBuffer];

const char* s_systemConf_ptr;
const char* s_soundConf_ptr;
const char* s_contentsConf_ptr;

// The last section tag that the filter dropped from the content list.
std::string s_tagInContentList;

constexpr struct {
  const char* tag;
  const char** body;
} kRequiredSections[] = {
    {"<SYSTEM_TXT>", &s_systemConf_ptr}, {"<SOUND_TXT>", &s_soundConf_ptr},
    {kContentsTag, &s_contentsConf_ptr}, {"<DEFAULT_TXT>", &g_defaultConf_ptr},
    {"<MENU_TXT>", &g_menuConf_ptr},
};

// The folder and a ">" complete the tag.
constexpr struct {
  const char* prefix;
  // A pointer to member, so that one loop can fill whichever field the tag calls for.
  const char* DemoContents::*body;
} kContentSections[] = {
    {"<LOCAL_CONF_TXT_", &DemoContents::localConf_ptr},
    {"<README_TXT_", &DemoContents::readMe_ptr},
    {"<NOTIFICATION_TXT_", &DemoContents::notification_ptr},
};

bool beginsSection(std::string_view tag) {
  return std::ranges::any_of(kRequiredSections, [=](auto& kind) { return tag == kind.tag; }) ||
         std::ranges::any_of(kContentSections,
                             [=](auto& kind) { return tag.starts_with(kind.prefix); });
}

// A list without its <END> swallows the next section, which shows only when that one is missed.
void panicIfSwallowed(std::string_view missingTag) {
  // This matches a whole tag or just a prefix. With no tag recorded it returns, and the caller
  // panics with its own message.
  if (!s_tagInContentList.starts_with(missingTag)) return;
  OS_PANIC("%s: the content list has no <END> before %s", kConfigPath, s_tagInContentList.c_str());
}

int countContentLines() {
  int count = 0;
  forEachLine(s_contentsConf_ptr, [&](const ConfigLine& line) {
    count += isContentLine(line);
    return line.tag() != kEndTag;
  });
  return count;
}

// One pass over the raw text, in three phases.
class Filter {
 public:
  Filter(std::span<char> dest, const char* src) : d_dest(dest), d_src(src) { d_dest[0] = '\0'; }

  void copyHead() {
    while (*d_src) {
      const ConfigLine line = take();
      keep(line.text);
      if (line.text == kContentsTag) return;
    }
    OS_PANIC("%s: there is no line %s", kConfigPath, kContentsTag);
  }

  void rateContents(int countryCode, int ratingGrade) {
    while (*d_src) {
      const ConfigLine line = take();
      if (line.tag() == kEndTag) return keep(kEndTag);
      if (beginsSection(line.tag())) s_tagInContentList = line.tag();
      // Whatever is not a content line is left out of the result.
      if (!isContentLine(line)) continue;

      // A rating equal to the grade passes: with grade 2, a 2 stays and a 3 goes.
      if (rateContentLine(line, countryCode) <= ratingGrade) {
        keep(line.text);
      } else {
        drop(line);
      }
    }
    OS_PANIC("%s: the content list has no <END>", kConfigPath);
  }

  void copyRest() {
    bool skip_flag = false;
    while (*d_src) {
      const std::string_view line = take().text;
      if (skip_flag) {
        // The dropped section's <END> clears the flag but is not copied itself.
        skip_flag = line != kEndTag;
      } else if (beginsDroppedSection(line)) {
        skip_flag = true;
      } else {
        keep(line);
      }
      if (line == kFinishTag) return;
    }
  }

 private:
  ConfigLine take() {
    const ConfigLine line(d_src);
    if (line.text.size() > kLongestLine) line.panic("a line is longer than 1023 characters");
    d_src = getNextLinePtr(d_src);
    return line;
  }

  void keep(std::string_view line) {
    for (const std::string_view piece : {line, std::string_view("\r\n")}) {
      if (!copyText(d_dest, piece))
        OS_PANIC("%s: too long once its lines end in CR LF", kConfigPath);
      // Moves on by the piece alone, so the next one starts right behind it.
      d_dest = d_dest.subspan(piece.size());
    }
  }

  void drop(const ConfigLine& line) {
    const std::string_view folder = line.tokens[FIELD_FOLDER];
    if (folder.size() > kLongestDroppedFolder)
      line.panic("the folder name is too long for its tags");
    if (d_skipTitle.size() == kMaxContents) line.panic("more than 100 contents are dropped");
    d_skipTitle.emplace_back(folder);
  }

  bool beginsDroppedSection(std::string_view line) const {
    for (const auto& kind : kContentSections) {
      if (!line.starts_with(kind.prefix)) continue;
      for (const std::string& folder : d_skipTitle) {
        // The whole tag has to match: a dropped folder "abc" takes out "<README_TXT_abc>" but not
        // "<README_TXT_abcd>".
        if (line == kind.prefix + folder + ">") return true;
      }
    }
    return false;
  }

  std::span<char> d_dest;  // what is left of it
  const char* d_src;
  std::vector<std::string> d_skipTitle;  // the dropped contents' folders
};

}  // namespace

void loadConfigFile() {
  readTextFile(s_tmpConfigBuffer, kConfigPath);
  filterConfigFile(g_configBuffer, s_tmpConfigBuffer);
  setConfigPointers();
}

void filterConfigFile(std::span<char> dest, const char* src, int countryCode, int ratingGrade) {
  // Each phase goes on where the last one stopped, and copyRest needs the folders that
  // rateContents collected.
  Filter filter(dest, src);
  filter.copyHead();
  filter.rateContents(countryCode, ratingGrade);
  filter.copyRest();
}

void setConfigPointers() {
  int found[std::size(kContentSections)] = {};
  forEachLine(g_configBuffer, [&](const ConfigLine& line) {
    line.checkTokens(1);
    const char* body = getNextLinePtr(line.text.data());

    for (const auto& kind : kRequiredSections) {
      // If a tag appears twice, the later section wins.
      if (line.tag() == kind.tag) *kind.body = body;
    }
    for (size_t k = 0; k < std::size(kContentSections); ++k) {
      if (!line.tag().starts_with(kContentSections[k].prefix)) continue;
      // Checked before the write, as the count is also the index: the third README goes to
      // g_demoContents[2].
      if (found[k] == kMaxContents) line.panic("there are sections for more than 100 contents");
      g_demoContents[found[k]++].*kContentSections[k].body = body;
    }
    return line.tag() != kFinishTag;
  });

  for (const auto& kind : kRequiredSections) {
    if (*kind.body) continue;
    panicIfSwallowed(kind.tag);
    OS_PANIC("%s: there is no %s section", kConfigPath, kind.tag);
  }

  // Counts the filtered list, through s_contentsConf_ptr, which the loop above has made sure is
  // set.
  const int contents = countContentLines();
  for (size_t k = 0; k < std::size(kContentSections); ++k) {
    // Five contents need at least five sections of each kind. Surplus sections are accepted, and
    // beyond 100 contents only 100 sections are asked for.
    if (found[k] >= std::min<int>(contents, kMaxContents)) continue;
    panicIfSwallowed(kContentSections[k].prefix);
    OS_PANIC("%s: too few %s...> sections, %d for %d contents; they are matched by order",
             kConfigPath, kContentSections[k].prefix, found[k], contents);
  }
}

// Null until setConfigPointers has found the section. The text runs on past the section into the
// rest of the buffer, so the reader has to find the section's end itself.
const char* getSystemSection() { return s_systemConf_ptr; }
const char* getSoundSection() { return s_soundConf_ptr; }
const char* getContentsSection() { return s_contentsConf_ptr; }
