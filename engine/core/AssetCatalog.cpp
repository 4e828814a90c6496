/*
 * Reads picture sizes from lines of "name width height" and turns relative names into paths below
 * an asset root. Loading runs from directory to file to text, and later lookups read the table it
 * fills. Input that can't be used is recorded as a problem with its source, and loading goes on
 * with the rest. Path resolution never consults the table, so a file can resolve without being
 * catalogued. The default root and the hint are shared by the whole process.
 */
#include "core/AssetCatalog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "core/FileSystem.h"
#include "core/NumberText.h"
#include "core/TextFiles.h"

namespace eng {

namespace {

// Carriage return counts as blank, so one left at a line's end does not stick to the last word.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The words are views into the line and must not outlive its text.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<float> parseDimension(std::string_view word) {
    const std::optional<float> value = readFloat(word);
    // NaN would pass both range comparisons, hence the finiteness test. Zero and kLargestSide
    // itself are accepted.
    if (!value || !std::isfinite(*value) || *value < 0 || *value > AssetCatalog::kLargestSide)
        return std::nullopt;
    return value;
}

// Compares whole segments, split at either slash: "a/../b" matches, "a..b/c" does not.
bool hasParentSegment(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

namespace {

// Empty until a host chooses a root; the static is built on first use.
std::optional<std::filesystem::path>& chosenAssetRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// What the host adds to the message about a missing catalog: how to name
// another assets folder.
std::string& catalogHint() {
    static std::string hint;
    return hint;
}

}  // namespace

std::filesystem::path AssetCatalog::builtInAssetRoot() {
#ifdef DENTIST_ASSET_DIR
    return DENTIST_ASSET_DIR;
#else
    return "assets";
#endif
}

std::filesystem::path AssetCatalog::defaultAssetRoot() {
    const std::optional<std::filesystem::path>& root = chosenAssetRoot();
    return root ? *root : builtInAssetRoot();
}

// Catalogs already constructed keep the root they were given.
void AssetCatalog::setDefaultAssetRoot(std::filesystem::path root, std::string missingHint) {
    chosenAssetRoot() = std::move(root);
    catalogHint() = std::move(missingHint);
}

const std::string& AssetCatalog::missingCatalogHint() {
    return catalogHint();
}

AssetCatalog::AssetCatalog(std::filesystem::path assetRoot) : assetRoot_(std::move(assetRoot)) {}

std::size_t AssetCatalog::loadDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    std::vector<std::filesystem::path> notFiles;
    const std::vector<std::filesystem::path> files =
        filesEndingIn(directory, ".txt", ec, &notFiles);
    if (ec) {
        problems_.push_back({Problem::Kind::Unreadable, directory.string(), 0, ec.message()});
        return 0;
    }
    for (const auto& other : notFiles)
        problems_.push_back({Problem::Kind::Unreadable, other.string(), 0, "not a regular file"});
    std::size_t loaded = 0;
    for (const auto& file : files) {
        if (loadFile(file)) ++loaded;
    }
    return loaded;
}

bool AssetCatalog::loadFile(const std::filesystem::path& file) {
    const FileBytes read = readTextFile(file);
    if (!read.ok()) {
        problems_.push_back({Problem::Kind::Unreadable, file.string(), 0, read.reason});
        return false;
    }
    loadText(read.bytes, file.string());
    return true;
}

void AssetCatalog::loadText(std::string_view text, std::string_view source) {
    forEachLine(text, [&](int lineNumber, std::string_view line) {
        // Without a '#', find gives npos and substr keeps the whole line.
        const std::vector<std::string_view> words = splitWords(line.substr(0, line.find('#')));
        if (words.empty()) return;

        std::optional<float> width;
        std::optional<float> height;
        if (words.size() == 3) {
            width = parseDimension(words[1]);
            height = parseDimension(words[2]);
        }
        // A wrong word count lands here too, since both sizes are then still empty.
        if (!width || !height) {
            problems_.push_back(
                {Problem::Kind::Malformed, std::string(source), lineNumber, std::string(line)});
            return;
        }

        std::string name(words[0]);
        // Must run before the assignment below, which creates the entry. A repeated name is
        // reported, yet the later size wins.
        if (entries_.contains(name)) {
            problems_.push_back({Problem::Kind::Duplicate, std::string(source), lineNumber, name});
        }
        entries_[std::move(name)] = Size(*width, *height);
    });
}

// Replaces an existing size without recording a duplicate.
void AssetCatalog::add(std::string name, Size size) {
    entries_[std::move(name)] = size;
}

std::optional<Size> AssetCatalog::lookup(std::string_view name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

// Judges the name alone; the file need not exist.
std::optional<std::filesystem::path> AssetCatalog::pathUnderRoot(
    std::string_view relativeName) const {
    if (relativeName.empty() || relativeName.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // On POSIX a leading backslash is an ordinary character to std::filesystem, so it is tested by
    // hand.
    if (relativeName.front() == '/' || relativeName.front() == '\\') return std::nullopt;
    const std::filesystem::path relative(relativeName);
    // Joining an absolute path with operator/ would discard assetRoot_.
    if (relative.is_absolute() || relative.has_root_path()) return std::nullopt;
    if (hasParentSegment(relativeName)) return std::nullopt;
    return assetRoot_ / relative;
}

std::optional<std::filesystem::path> AssetCatalog::resolveFile(
    std::string_view relativeName) const {
    std::optional<std::filesystem::path> full = pathUnderRoot(relativeName);
    std::error_code ec;
    // With the error_code overload, a missing file gives an empty result instead of an exception.
    if (!full || !std::filesystem::is_regular_file(*full, ec)) return std::nullopt;
    return full;
}

std::size_t AssetCatalog::countProblems(Problem::Kind kind) const {
    return static_cast<std::size_t>(std::count_if(
        problems_.begin(), problems_.end(), [kind](const Problem& p) { return p.kind == kind; }));
}

std::vector<std::string> AssetCatalog::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, size] : entries_) out.push_back(name);
    return out;
}

}  // namespace eng
