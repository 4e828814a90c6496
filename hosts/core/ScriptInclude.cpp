// Splicing included play-script files into the script that names them.
#include "ScriptInclude.h"

#include <utility>
#include <vector>

namespace script {

namespace {

constexpr int kMaxDepth = 8;
// A whole game is a few thousand commands from a few dozen files; files that
// include each other many times over would otherwise multiply without end.
constexpr size_t kMaxCommands = 200000;
constexpr int kMaxFilesRead = 2000;

struct Expansion {
    std::vector<Command>& out;
    ParseError& error;
    int filesRead = 0;
};

// The folder part of a path ("." for a bare name).
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string joined(const std::string& folder, const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    return folder + "/" + path;
}

bool splice(const std::vector<Command>& commands, const std::string& folder, int depth,
            const FileReader& read, Expansion& into) {
    for (const Command& c : commands) {
        if (c.name != "include") {
            if (into.out.size() >= kMaxCommands) {
                into.error = ParseError{c.line,
                                        "the script with its includes comes to more than " +
                                            std::to_string(kMaxCommands) + " commands",
                                        c.file};
                return false;
            }
            into.out.push_back(c);
            continue;
        }
        const auto fail = [&](const std::string& message) {
            into.error = ParseError{c.line, "include " + c.args[0] + ": " + message, c.file};
            return false;
        };
        if (depth >= kMaxDepth) return fail("includes nested too deep");
        if (++into.filesRead > kMaxFilesRead)
            return fail("the script includes more than " + std::to_string(kMaxFilesRead) +
                        " files in all");
        const std::string path = joined(folder, c.args[0]);
        std::string text, problem;
        if (!read(path, text, problem)) return fail(problem);
        Script inner = parse(text);
        if (inner.error)
            return fail("line " + std::to_string(inner.error->line) + ": " + inner.error->message);
        for (Command& ic : inner.commands) ic.file = path;
        // A step that begins at the include begins with the included file's first command.
        if (c.afterComment && !inner.commands.empty()) inner.commands.front().afterComment = true;
        if (!splice(inner.commands, folderOf(path), depth + 1, read, into)) return false;
    }
    return true;
}

}  // namespace

Script withIncludes(Script script, const std::string& path, const FileReader& read) {
    if (script.error) return script;
    Script result;
    ParseError error;
    Expansion into{result.commands, error};
    if (!splice(script.commands, folderOf(path), 0, read, into)) {
        result.commands.clear();
        result.error = std::move(error);
    }
    return result;
}

}  // namespace script
