// Play scripts: one command a line, parsed before anything runs, so a line
// that cannot be read stops the run before the game starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace script {

struct Command {
    int line = 0;
    std::string name;               // the command word, e.g. "tap", "expect"
    std::vector<std::string> args;  // the rest of the line, split on blanks
    std::vector<double> numbers;    // the numeric arguments, for commands that take them
    std::string file;               // the included file it comes from; empty for the script itself
    bool afterComment = false;      // the first command after a comment: a step begins
};

struct ParseError {
    int line = 0;
    std::string message;
    std::string file;  // as in Command
};

struct Script {
    std::vector<Command> commands;
    std::optional<ParseError> error;
};

Script parse(const std::string& text);

// Where a command stands, for messages: "script line 3", or
// "script steps/level1.steps line 3" for an included file.
std::string where(int line, const std::string& file);
// A word as messages show it: cut short when it is long.
std::string shown(const std::string& word);

// The whole of a script file: a regular file of sane size (never a FIFO, a
// device or a folder); false with a message otherwise.
bool readScriptFile(const std::string& path, std::string& text, std::string& error);

}  // namespace script
