#include "parvista/menu/config.h"

#include "vandix/sdk/os.h"

// The disc shows everything, rated by PEGI. The tests also build it with other settings.
#ifndef PARVISTA_RATING_GRADE
#define PARVISTA_RATING_GRADE 4
#define PARVISTA_COUNTRY_CODE 0
#endif

namespace {

constexpr int kHighestGrade = 4;
constexpr int kLastCountry = 18;

int s_ratingGrade = PARVISTA_RATING_GRADE;
int s_countryCode = PARVISTA_COUNTRY_CODE;

}  // namespace

int getRatingGrade() {
  if (s_ratingGrade < 0 || s_ratingGrade > kHighestGrade)
    OSPanic("config", 502, "Illegal rating value!");
  return s_ratingGrade;
}

int getCountryCode() {
  if (s_countryCode < 0 || s_countryCode > kLastCountry)
    OSPanic("config", 514, "Illegal country code!");
  return s_countryCode;
}
