// The console's basic types.
#pragma once

#include <cstddef>
#include <cstdint>

using std::size_t;

using u8 = uint8_t;
using u16 = uint16_t;
using u32 = uint32_t;
using s8 = int8_t;
using s16 = int16_t;
using s32 = int32_t;
using s64 = int64_t;
using f32 = float;

using BOOL = int;
#ifndef TRUE
// A TRUE defined earlier is kept, and FALSE is then expected to come with it.
#define TRUE 1
#define FALSE 0
#endif
