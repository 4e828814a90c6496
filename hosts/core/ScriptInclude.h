// `include FILE` in play scripts: the commands of FILE (a path relative to
// the folder of the file that names it) take the include line's place, so a
// level's steps are written once and played by its own script and by the
// whole game in one play.
#pragma once

#include <functional>
#include <string>

#include "Script.h"

namespace script {

// Reads a whole script file: readScriptFile, or the page's fetch from its server.
using FileReader =
    std::function<bool(const std::string& path, std::string& text, std::string& error)>;

// `script`, as read from the file `path`, with every include replaced by the
// commands it names, nested includes too (at most 8 deep, which also stops a
// file including itself; at most 2000 files read and 200000 commands in all).
// A file that cannot be read or parsed leaves the script with an error naming
// the include line.
Script withIncludes(Script script, const std::string& path,
                    const FileReader& read = readScriptFile);

}  // namespace script
