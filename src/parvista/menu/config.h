// The rating settings.
#pragma once

// The one country that rates by USK; all others rate by PEGI.
inline constexpr int kCountryGermany = 6;

// The highest grade that may be shown, from 0 to 4.
int getRatingGrade();

// From 0 to 18.
int getCountryCode();
