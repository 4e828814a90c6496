/*
 * Reads a text of sound names into a sorted set that answers lookups. loadFile() reads the whole
 * file and passes it to loadText(), which adds to the names already held, so several texts can be
 * merged and duplicates collapse.
 */
#include "core/SoundList.h"

#include <fstream>
#include <sstream>

#include "core/AssetCatalog.h"

namespace eng {

namespace {
std::string_view trimmed(std::string_view s) {
    // Stripping '\r' lets files with Windows line endings give the same names.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}
}  // namespace

std::filesystem::path SoundList::defaultFile() {
    return AssetCatalog::defaultAssetRoot() / "sounds.txt";
}

bool SoundList::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    loadText(text.str());
    return true;
}

void SoundList::loadText(std::string_view text) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Without a '#', find() gives npos and the whole line is kept; "door open # wood" gives
        // "door open".
        line = trimmed(line.substr(0, line.find('#')));
        if (!line.empty()) names_.emplace(line);
    }
}

}  // namespace eng
