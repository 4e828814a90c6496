// The "YES" rule and the pixel-count reader.
#include "ads/HostAnswers.h"

#include <climits>

bool isYesAnswer(std::string_view answer) {
    return answer == "YES";
}

int parsePixelCount(std::string_view text) {
    size_t i = 0;
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i < text.size() && text[i] == '+') {
        ++i;
    } else if (i < text.size() && text[i] == '-') {
        // A banner has no negative height; "-0" and "-5" alike mean none.
        return 0;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}
