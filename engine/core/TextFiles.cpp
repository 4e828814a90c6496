/*
 * Lists a folder's files by extension in a stable order and reads a text file whole under a size
 * cap.
 */
#include "core/TextFiles.h"

#include <algorithm>

namespace eng {

std::vector<std::filesystem::path> filesEndingIn(const std::filesystem::path& directory,
                                                 std::string_view ending, std::error_code& error) {
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        const std::filesystem::path& file = it->path();
        // Kept apart from `error`, so one entry whose type cannot be read is skipped without
        // ending the walk.
        std::error_code typeError;
        // extension() includes the dot and covers just the last suffix, so `ending` must look like
        // ".txt".
        if (file.extension() == ending && it->is_regular_file(typeError)) files.push_back(file);
    }
    std::sort(files.begin(), files.end());
    return files;
}

FileBytes readTextFile(const std::filesystem::path& file) {
    constexpr std::size_t kMaxTextBytes = 4u << 20;
    FileBytes read = readRegularFile(file, kMaxTextBytes);
    if (read.status == FileBytes::Status::Missing) read.reason = "cannot open";
    return read;
}

}  // namespace eng
