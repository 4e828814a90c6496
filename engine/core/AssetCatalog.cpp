#include "core/AssetCatalog.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "core/FileSystem.h"
#include "core/TextFiles.h"

namespace eng {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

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
    float value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    if (!std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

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

std::filesystem::path findAssetRoot(const std::optional<std::filesystem::path>& named,
                                    const std::filesystem::path& executable,
                                    const std::filesystem::path& builtIn) {
    if (named) return *named;
    const std::filesystem::path dir = executable.parent_path();
    for (const std::filesystem::path& candidate :
         {dir / "assets", (dir / ".." / "share" / "dentist" / "assets").lexically_normal(),
          builtIn}) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate / "catalog", ec)) return candidate;
    }
    return builtIn;
}

namespace {

std::optional<std::filesystem::path>& chosenAssetRoot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path builtInAssetRoot() {
#ifdef DENTIST_ASSET_DIR
    return DENTIST_ASSET_DIR;
#else
    return "assets";
#endif
}

}  // namespace

std::filesystem::path AssetCatalog::defaultAssetRoot() {
    std::optional<std::filesystem::path>& root = chosenAssetRoot();
    if (!root) {
        std::optional<std::filesystem::path> named;
        if (const char* env = std::getenv("DENTIST_ASSETS"); env && *env) named = env;
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        root = findAssetRoot(named, ec ? std::filesystem::path{} : exe, builtInAssetRoot());
    }
    return *root;
}

void AssetCatalog::setDefaultAssetRoot(std::filesystem::path root) {
    chosenAssetRoot() = std::move(root);
}

AssetCatalog::AssetCatalog(std::filesystem::path assetRoot) : assetRoot_(std::move(assetRoot)) {}

std::size_t AssetCatalog::loadDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    const std::vector<std::filesystem::path> files = filesEndingIn(directory, ".txt", ec);
    if (ec) {
        problems_.push_back({Problem::Kind::Unreadable, directory.string(), 0, ec.message()});
        return 0;
    }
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
        const std::vector<std::string_view> words = splitWords(line.substr(0, line.find('#')));
        if (words.empty()) return;

        std::optional<float> width;
        std::optional<float> height;
        if (words.size() == 3) {
            width = parseDimension(words[1]);
            height = parseDimension(words[2]);
        }
        if (!width || !height) {
            problems_.push_back(
                {Problem::Kind::Malformed, std::string(source), lineNumber, std::string(line)});
            return;
        }

        std::string name(words[0]);
        if (entries_.contains(name)) {
            problems_.push_back({Problem::Kind::Duplicate, std::string(source), lineNumber, name});
        }
        entries_[std::move(name)] = Size(*width, *height);
    });
}

void AssetCatalog::add(std::string name, Size size) {
    entries_[std::move(name)] = size;
}

std::optional<Size> AssetCatalog::lookup(std::string_view name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::filesystem::path> AssetCatalog::resolveFile(
    std::string_view relativeName) const {
    if (relativeName.empty() || relativeName.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    if (relativeName.front() == '/' || relativeName.front() == '\\') return std::nullopt;
    const std::filesystem::path relative(relativeName);
    if (relative.is_absolute() || relative.has_root_path()) return std::nullopt;
    if (hasParentSegment(relativeName)) return std::nullopt;

    std::filesystem::path full = assetRoot_ / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(full, ec)) return std::nullopt;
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
