// The audio and movie kit's manager. What would be the kit's threads runs in the audio frame,
// which falls into the time that the program spends waiting.
#pragma once

#include "vandix/sdk/types.h"

void ADXVJ_SetupDvdFs(void* parameters);

// Nothing plays before the first of these, or after the second.
void ADXM_SetupThrd(void* parameters);
void ADXM_ShutdownThrd();

// Every error of the kit comes here, as plain text. The callback must not return.
void ADXM_SetCbErr(void (*callback)(void* object, const char* message), void* object);

// Lets the kit catch up with whatever work is due.
void ADXM_ExecMain();
