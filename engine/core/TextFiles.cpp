/*
 * Helpers for loading text files: one lists a directory's files by extension in sorted order, one
 * reads a file up to a size limit, and one reports skipped lines on stderr.
 */
#include "core/TextFiles.h"

#include <algorithm>
#include <cstdio>

namespace eng {

// The ending includes its dot, as extension() does. A directory error ends the loop, and the files
// found so far are still returned, so callers need to look at error.
std::vector<std::filesystem::path> filesEndingIn(const std::filesystem::path& directory,
                                                 std::string_view ending, std::error_code& error,
                                                 std::vector<std::filesystem::path>* notFiles) {
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        // Kept apart from error so that one entry whose type cannot be read does not end the
        // listing.
        std::error_code typeError;
        if (file.extension() != ending) continue;
        if (it->is_regular_file(typeError))
            files.push_back(file);
        else if (notFiles)
            notFiles->push_back(file);
    }
    // Directory iteration order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    if (notFiles) std::sort(notFiles->begin(), notFiles->end());
    return files;
}

void sayLinesLeftOut(const std::string& file, int firstLine, std::string_view firstText,
                     std::string_view why, std::size_t lines) {
    constexpr std::size_t kMostShown = 60;
    std::string shown;
    for (const char c : firstText.substr(0, kMostShown)) {
        // As a signed char, bytes from 0x80 up would be negative. Each byte outside printable
        // ASCII becomes its own '?'.
        const auto u = static_cast<unsigned char>(c);
        shown += u >= ' ' && u < 0x7f ? c : '?';
    }
    if (firstText.size() > kMostShown) shown += "...";
    std::string more;
    // The count includes the line shown, so 3 prints "2 more lines".
    if (lines > 1) more = " (and " + std::to_string(lines - 1) + " more lines)";
    std::fprintf(stderr, "dentist: %s line %d ('%s') is left out: %.*s%s\n", file.c_str(),
                 firstLine, shown.c_str(), static_cast<int>(why.size()), why.data(), more.c_str());
}

FileBytes readTextFile(const std::filesystem::path& file) {
    constexpr std::size_t kMaxTextBytes = 4u << 20;
    FileBytes read = readRegularFile(file, kMaxTextBytes);
    if (read.status == FileBytes::Status::Missing) read.reason = "cannot open";
    return read;
}

}  // namespace eng
