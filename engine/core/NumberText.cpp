#include "core/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace eng {

namespace {

// strtod's own extras that from_chars refuses: leading blanks, a plus sign, hexadecimal.
bool startsAsDecimal(std::string_view text) {
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
    if (rest.empty()) return false;
    const char c = rest.front();
    if (c == '+' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v')
        return false;
    return !(rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'));
}

template <typename T, typename Parse>
std::optional<T> readWhole(std::string_view text, Parse parse) {
    if (!startsAsDecimal(text)) return std::nullopt;
    const std::string copy(text);  // strtod wants a terminated string
    char* stop = nullptr;
    errno = 0;
    const T value = parse(copy.c_str(), &stop);
    if (stop != copy.c_str() + copy.size()) return std::nullopt;
    // Too small to hold is read as the nearest value there is (a subnormal or
    // zero), as from_chars does; too large has none.
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> readDouble(std::string_view text) {
    return readWhole<double>(text, [](const char* s, char** e) { return std::strtod(s, e); });
}

std::optional<float> readFloat(std::string_view text) {
    return readWhole<float>(text, [](const char* s, char** e) { return std::strtof(s, e); });
}

}  // namespace eng
