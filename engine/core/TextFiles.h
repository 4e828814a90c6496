// What the engine's small text files (size catalogs, looks, the saved
// store) share: the folder's files of one ending, in name order, a file read
// whole, a walk over a text's lines with their numbers for messages, and hex
// digits.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/FileSystem.h"

namespace eng {

// The regular files directly in `directory` whose names end in `ending`,
// sorted so that later files override earlier ones the same way everywhere.
// `error` tells when the folder itself could not be read; `notFiles`, when
// given, gets what has the ending but is no regular file (a folder, a FIFO).
std::vector<std::filesystem::path> filesEndingIn(
    const std::filesystem::path& directory, std::string_view ending, std::error_code& error,
    std::vector<std::filesystem::path>* notFiles = nullptr);

// A catalog or look file read whole. Such a file is a few kilobytes of names,
// so one past 4 MB is refused; the reason for a message is "cannot open" when
// the file is missing.
FileBytes readTextFile(const std::filesystem::path& file);

// Calls `visit(lineNumber, line)` for each line of `text`, numbered from 1,
// without its '\n'; a last line without one is still a line.
template <typename Visit>
void forEachLine(std::string_view text, Visit&& visit) {
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        visit(++lineNumber, text.substr(start, end - start));
        start = end + 1;
    }
}

// One line on stderr for the lines of a text file that were left out: the
// first of them, what was wrong with it and how many more there were, e.g.
// "dentist: FILE line 3 ('nan nan') is left out: WHY (and 2 more lines)".
void sayLinesLeftOut(const std::string& file, int firstLine, std::string_view firstText,
                     std::string_view why, std::size_t lines);

// A hex digit's value, either case; -1 for any other character.
constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace eng
