// Decimal numbers read from text the way std::from_chars reads them, for every
// host alike (the web build's standard library has no floating-point
// from_chars): the whole text is the number, with no leading blanks, no '+'
// and no hexadecimal; "inf" and "nan" are read as such, and a value beyond
// the type's range is no number.
#pragma once

#include <optional>
#include <string_view>

namespace eng {

std::optional<double> readDouble(std::string_view text);
std::optional<float> readFloat(std::string_view text);

}  // namespace eng
