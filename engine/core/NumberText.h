// std::from_chars for float and double, which the libc++ of Debian's
// emscripten (LLVM 14) declares but does not have yet. Forced into every
// source of the web build; the native builds use their library's own.
// Holds to from_chars' rules that strtod does not: no leading space, no '+',
// no hexadecimal without chars_format::hex, and a value out of range leaves
// the target as it was.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

namespace dentist_web {

template <typename T>
from_chars_result fromCharsFloat(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const bool bad = p == last || *p == '+' || *p == ' ' || *p == '\t' || *p == '\n' ||
                     *p == '\r' || *p == '\f' || *p == '\v' ||
                     (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'));
    if (bad) return {first, errc::invalid_argument};
    const std::string text(first, last);
    char* stop = nullptr;
    errno = 0;
    const T parsed = sizeof(T) == sizeof(float) ? static_cast<T>(std::strtof(text.c_str(), &stop))
                                                : static_cast<T>(std::strtod(text.c_str(), &stop));
    if (stop == text.c_str()) return {first, errc::invalid_argument};
    const char* end = first + (stop - text.c_str());
    if (errno == ERANGE) return {end, errc::result_out_of_range};
    value = parsed;
    return {end, errc{}};
}

}  // namespace dentist_web

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return dentist_web::fromCharsFloat(first, last, value);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return dentist_web::fromCharsFloat(first, last, value);
}

}  // namespace std
