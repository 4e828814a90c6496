// The page's ?seed= value: a plain decimal from 0 to 4294967295, with no sign,
// blanks or anything after it; anything else leaves the game unseeded.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

inline std::optional<uint32_t> pageSeed(std::string_view value) {
    uint32_t seed = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, seed);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return seed;
}
