// The configuration file as a whole: the rating filter, and the scan for its sections.
#pragma once

#include <span>

#include "parvista/menu/config.h"

// The filtered text. The sections are read where they lie in it.
extern char g_configBuffer[128 * 1024];

// Reads, filters and scans the file. Once, before any section is parsed.
void loadConfigFile();

// Copies the text without the contents that are rated too high and without their sections. Every
// line gets "\r\n". Panics over a text that has no content list or exceeds a limit.
void filterConfigFile(std::span<char> dest, const char* src, int countryCode = getCountryCode(),
                      int ratingGrade = getRatingGrade());

// Finds the sections in g_configBuffer, and panics if a required one is missing or the contents
// outnumber those of one kind. The n-th record of the contents table gets the n-th section of each
// kind, whatever folder its tag names.
void setConfigPointers();

// The first line of each section's body.
const char* getSystemSection();
const char* getSoundSection();
const char* getContentsSection();
