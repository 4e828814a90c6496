// The pictures the game names, each with its size in design points, read from
// plain text catalog files, plus the asset root that real files are looked up
// under.
//
// Catalog format, one picture a line:
//     Clamp-Penal.png   120   80.5
// '#' starts a comment; blank lines are ignored. A line that does not read as
// a name and two numbers from 0 to kLargestSide is skipped and reported in
// problems().
// A name listed again replaces the earlier entry and is reported too.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace eng {

class AssetCatalog {
  public:
    // The largest width or height a catalog line may give, in design points:
    // twice the design space's height, so a slip of the finger cannot ask for
    // gigabytes of stand-in pixels.
    static constexpr float kLargestSide = 2048;

    struct Problem {
        enum class Kind { Unreadable, Malformed, Duplicate };
        Kind kind;
        std::string source;  // the file (or text source) the problem is in
        int line = 0;        // 1-based; 0 for an unreadable file
        std::string text;    // the offending line, or the duplicated name
    };

    // Where the game's assets are: the folder the host chose with
    // setDefaultAssetRoot(), else the source folder the build was made from.
    static std::filesystem::path defaultAssetRoot();
    static std::filesystem::path builtInAssetRoot();
    // `missingHint` ends the one line said when that folder has no catalog
    // (how the program names another).
    static void setDefaultAssetRoot(std::filesystem::path root, std::string missingHint = {});
    static const std::string& missingCatalogHint();

    explicit AssetCatalog(std::filesystem::path assetRoot = defaultAssetRoot());

    // Every *.txt directly in `directory`, in sorted file-name order, so a later
    // file wins a duplicate. Returns the number of files read; a missing
    // directory reads none and reports it.
    std::size_t loadDirectory(const std::filesystem::path& directory);
    // Returns false (and reports it) when the file cannot be read.
    bool loadFile(const std::filesystem::path& file);
    // Reads catalog text; `source` names it in problem reports.
    void loadText(std::string_view text, std::string_view source);
    // Adds or replaces one entry without reporting a duplicate.
    void add(std::string name, Size size);

    std::optional<Size> lookup(std::string_view name) const;
    bool contains(std::string_view name) const { return lookup(name).has_value(); }
    std::size_t size() const { return entries_.size(); }
    // Every name, in sorted order.
    std::vector<std::string> names() const;

    const std::vector<Problem>& problems() const { return problems_; }
    std::size_t malformedLineCount() const { return countProblems(Problem::Kind::Malformed); }
    std::size_t duplicateCount() const { return countProblems(Problem::Kind::Duplicate); }

    const std::filesystem::path& assetRoot() const { return assetRoot_; }
    void setAssetRoot(std::filesystem::path root) { assetRoot_ = std::move(root); }
    // The full path of a regular file under the asset root, or nothing when
    // there is none. Absolute names and names with a ".." segment are refused,
    // so a name can never reach outside the root.
    std::optional<std::filesystem::path> resolveFile(std::string_view relativeName) const;
    // Where such a file would be, whatever is there; nothing for the names refused.
    std::optional<std::filesystem::path> pathUnderRoot(std::string_view relativeName) const;

  private:
    std::size_t countProblems(Problem::Kind kind) const;

    std::filesystem::path assetRoot_;
    std::map<std::string, Size, std::less<>> entries_;
    std::vector<Problem> problems_;
};

}  // namespace eng
