/*
 * Holds the contents table and builds paths as /folder/file, cut to 511 characters.
 */
#include "parvista/menu/democontents.h"

#include <cstdio>

DemoContents g_demoContents[kMaxContents];

const char* g_defaultConf_ptr;
const char* g_menuConf_ptr;

ContentPath::ContentPath(const DemoContents* dc, const char* file) {
  std::snprintf(text, sizeof text, "/%s/%s", dc->folder, file);
}
