// The kit's files: whole-file reads in sectors. A file that is missing or unreadable is a kit
// error.
#pragma once

#include "vandix/sdk/types.h"

inline constexpr s32 ADXF_SECTOR_SIZE = 2048;

enum : s32 { ADXF_STAT_STOP = 1, ADXF_STAT_READING, ADXF_STAT_READEND };

using ADXF = struct AdxFile*;

ADXF ADXF_Open(const char* path, void* attributes);
s32 ADXF_GetFsizeSct(ADXF file);

// Starts reading from the beginning of the file, and never goes past its end.
void ADXF_ReadNw(ADXF file, s32 sectors, void* buffer);
s32 ADXF_GetStat(ADXF file);

// Not while it is being read.
void ADXF_Close(ADXF file);
