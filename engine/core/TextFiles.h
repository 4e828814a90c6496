// What the engine's small line-based files (size catalogs, looks) share: the
// folder's files of one ending, in name order, and a walk over a text's lines
// with their numbers for messages.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace eng {

// The regular files directly in `directory` whose names end in `ending`,
// sorted so that later files override earlier ones the same way everywhere.
// `error` tells when the folder itself could not be read.
std::vector<std::filesystem::path> filesEndingIn(const std::filesystem::path& directory,
                                                 std::string_view ending, std::error_code& error);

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

}  // namespace eng
