// The sounds the game names. Sound files are optional (a missing one plays as
// silence), so this list is what tells a misspelt name from a sound whose
// file has simply not been added yet.
#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class SoundList {
  public:
    // "sounds.txt" under the asset root.
    static std::filesystem::path defaultFile();

    // One name a line; '#' starts a comment; blank lines and surrounding
    // spaces are ignored (a name may hold inner spaces). Returns false for a
    // file that cannot be read, leaving the list as it was.
    bool loadFile(const std::filesystem::path& file);
    void loadText(std::string_view text);

    bool contains(std::string_view name) const { return names_.contains(name); }
    std::size_t size() const { return names_.size(); }

  private:
    std::set<std::string, std::less<>> names_;
};

}  // namespace eng
