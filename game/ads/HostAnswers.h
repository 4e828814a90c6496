// How the game reads the host's text answers.
#pragma once

#include <string_view>

// True exactly for "YES": case, spaces and anything after count against it.
bool isYesAnswer(std::string_view answer);

// A pixel count in decimal text: leading white space is skipped, an optional
// '+' is taken, and the digits are read up to the first non-digit. Text that
// does not start with a number gives 0, a negative number gives 0, and a
// number too large for an int gives INT_MAX.
int parsePixelCount(std::string_view text);
