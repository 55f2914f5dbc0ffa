// Tibbet and Gorvan, the two drummers.
#pragma once

enum AFFENEVENT { EVENT_NONE, EVENT_LEFT, EVENT_RIGHT };

// Loads their sheets and waits for the disc. Panics over a sheet that is missing or short.
void initAffenOverlay();

// Both play a hit, as soon as their idle animation has run back to its start. Ignored until the hit
// before it is over.
void AffenEvent(AFFENEVENT e);

// Moves both on by one frame and draws them; they stand still while this is not called.
void drawAffenOverlay();
