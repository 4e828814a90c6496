// The play-script parser: checks every command's shape up front.
#include "Script.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>
#include <utility>

#include "core/FileSystem.h"
#include "core/NumberText.h"

namespace script {

namespace {

// Gives a value only for text that is a number a float can hold: "3e38" passes and "1e39" does
// not. The comparison is negated so that a NaN, for which it is false, is refused too.
std::optional<double> number(const std::string& s) {
    const std::optional<double> v = eng::readDouble(s);
    // Every number ends up in a float somewhere; one beyond its range would be infinite there.
    if (!v || !(std::fabs(*v) <= std::numeric_limits<float>::max())) return std::nullopt;
    return v;
}

bool isWholeNumber(double v) {
    // True for 3.0 and false for 3.5. Very large values have no fraction left and pass, so callers
    // check the range as well.
    return v == std::floor(v);
}

// One command runs at most a day of simulated time, so a tick count always
// fits and no line stalls the runner for ever.
constexpr double kMaxSeconds = 24 * 60 * 60;
// At 60 steps a second this is 86400 * 60 = 5184000, the number the message in checkNumeric()
// spells out; change them together.
constexpr double kMaxSteps = kMaxSeconds * 60;

// Commands whose arguments are all numbers, by their count; `wholeLast` asks
// for a whole last argument (a count of moves) of 1 … kMaxSteps.
struct NumericShape {
    // At least 1 for every entry, as checkNumeric() looks at the last number.
    size_t count;
    bool wholeLast;
    // Holds for every argument of the command. Touch positions leave it off and may lie below
    // zero.
    bool nonNegative;
};

const std::map<std::string, NumericShape>& numericCommands() {
    // Built at the first call and shared from then on. A new command of plain numbers needs just
    // an entry here, plus a check in checkNumeric() if it has limits of its own.
    static const std::map<std::string, NumericShape> shapes = {
        {"seed", {1, false, true}},  {"screen", {2, false, true}}, {"wait", {1, false, true}},
        {"down", {2, false, false}}, {"move", {2, false, false}},  {"up", {2, false, false}},
        {"tap", {2, false, false}},  {"drag", {5, true, false}},   {"hold-drag", {5, true, false}},
        {"moves", {5, true, false}},
    };
    return shapes;
}

std::optional<std::string> checkSeed(double v) {
    // The upper limit is the largest 32-bit unsigned value, so an accepted seed converts to that
    // type without loss.
    if (!isWholeNumber(v) || v < 0 || v > std::numeric_limits<uint32_t>::max())
        return "seed must be a whole number from 0 to 4294967295";
    return std::nullopt;
}

std::optional<std::string> checkSeconds(const std::string& name, double v) {
    // Only the upper limit is checked here: 86400 passes and 86400.5 does not. Callers refuse
    // negative times themselves.
    if (!(v <= kMaxSeconds)) return name + " takes at most 86400 seconds (a day) a line";
    return std::nullopt;
}

// Reads every argument of `c` into c.numbers, or says which is no number.
std::optional<std::string> readNumbers(Command& c, bool nonNegative) {
    for (const std::string& a : c.args) {
        auto v = number(a);
        if (!v) return c.name + ": '" + shown(a) + "' is not a number";
        if (nonNegative && *v < 0) return c.name + ": '" + shown(a) + "' must not be negative";
        // The numbers keep the order of the arguments, so here numbers[i] belongs to args[i].
        // After a problem the list stays part filled, which does no harm as parse() then drops
        // every command.
        c.numbers.push_back(*v);
    }
    return std::nullopt;
}

std::optional<std::string> checkNumeric(Command& c, const NumericShape& shape) {
    // The count has to be right before anything is read, because the checks below take numbers by
    // their place.
    if (c.args.size() != shape.count)
        return c.name + " takes " + std::to_string(shape.count) + " numbers";
    if (auto problem = readNumbers(c, shape.nonNegative)) return problem;
    const double last = c.numbers.back();
    // "moves 0 0 10 10 20" passes, while a count of 2.5 or 0 is refused.
    if (shape.wholeLast && (!isWholeNumber(last) || last < 1 || last > kMaxSteps))
        return c.name + ": the count must be a whole number from 1 to 5184000";
    if (c.name == "seed") return checkSeed(last);
    if (c.name == "wait") return checkSeconds(c.name, last);
    if (c.name == "screen" && (c.numbers[0] < 1 || c.numbers[1] < 1))
        return "screen needs a width and a height of at least 1";
    return std::nullopt;
}

// random-input SECONDS [SEED]
std::optional<std::string> checkRandomInput(Command& c) {
    if (c.args.empty() || c.args.size() > 2)
        return "random-input takes seconds and an optional seed";
    // Negative values are let through here so that the checks below can refuse them in their own
    // words: "random-input 10 -1" gets the message about seeds.
    if (auto problem = readNumbers(c, false)) return problem;
    if (!(c.numbers[0] > 0)) return "random-input needs more than 0 seconds";
    if (auto problem = checkSeconds(c.name, c.numbers[0])) return problem;
    if (c.numbers.size() == 2) return checkSeed(c.numbers[1]);
    return std::nullopt;
}

// An opacity as a node has it: a whole number 0 … 255 in plain digits.
std::optional<double> opacity(const std::string& s) {
    int v = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    // from_chars would read "-0" as 0, so a minus sign is refused by itself. "1.0" fails because
    // ".0" is left over, and "256" because it is above the limit.
    if (s.empty() || s[0] == '-' || ec != std::errc() || ptr != end || v > 255) return std::nullopt;
    return v;
}

bool hasKeyValue(const std::string& s) {
    const auto eq = s.find('=');
    // Only the first '=' counts, and both sides need at least one character: "a=b=c" passes, "=1"
    // and "a=" do not.
    return eq != std::string::npos && eq > 0 && eq + 1 < s.size();
}

std::optional<std::string> checkExpect(Command& c) {
    if (c.args.empty()) return "expect needs scene, sound, node, loops or stack";
    const std::string& what = c.args[0];
    if (what == "scene" || what == "sound") {
        if (c.args.size() != 2) return "expect " + what + " takes one name";
        return std::nullopt;
    }
    if (what == "loops" || what == "stack") {
        // A missing or extra argument becomes an empty value, so it gets the same message as a
        // count that cannot be read.
        auto n = c.args.size() == 2 ? number(c.args[1]) : std::nullopt;
        if (!n || *n < 0 || !isWholeNumber(*n)) return "expect " + what + " takes a count";
        c.numbers.push_back(*n);
        return std::nullopt;
    }
    if (what != "node") return "expect: unknown check '" + shown(what) + "'";
    if (c.args.size() < 2) return "expect node needs a picture name";
    // The conditions may come in any order. "expect node P at 10 20 opacity 128" leaves 10, 20,
    // 128 in numbers, and whoever uses them must walk the words in the same order to match them
    // up.
    for (size_t i = 2; i < c.args.size(); ++i) {
        const std::string& w = c.args[i];
        if (w == "visible" || w == "hidden") continue;
        // The values are read here once, in the order they come, and used as read.
        if (w == "at" && i + 2 < c.args.size()) {
            auto x = number(c.args[i + 1]);
            auto y = number(c.args[i + 2]);
            if (x && y) {
                c.numbers.push_back(*x);
                c.numbers.push_back(*y);
                // Skips the two values; the loop's own step then moves on to the next condition.
                i += 2;
                continue;
            }
        }
        if (w == "opacity" && i + 1 < c.args.size()) {
            if (auto o = opacity(c.args[i + 1])) {
                c.numbers.push_back(*o);
                ++i;
                continue;
            }
        }
        return "expect node: cannot read '" + shown(w) + "'";
    }
    return std::nullopt;
}

// Returns the first problem found, or nothing when the command is well formed. It also fills
// c.numbers for commands that take numbers, so it must run once per command: a second run would
// append them again.
std::optional<std::string> check(Command& c) {
    if (auto it = numericCommands().find(c.name); it != numericCommands().end())
        return checkNumeric(c, it->second);
    if (c.name == "ads" || c.name == "store") {
        if (c.args.empty()) return c.name + " needs KEY=VALUE";
        if (c.name == "store" && c.args.size() != 1) return "store takes one KEY=VALUE";
        // One bad pair refuses the whole line, even if the pairs before it were good.
        for (const std::string& a : c.args)
            if (!hasKeyValue(a)) return c.name + ": '" + shown(a) + "' is not KEY=VALUE";
        return std::nullopt;
    }
    if (c.name == "random-input") return checkRandomInput(c);
    if (c.name == "launch" || c.name == "dump" || c.name == "nodes") {
        if (!c.args.empty()) return c.name + " takes no arguments";
        return std::nullopt;
    }
    if (c.name == "start") {
        if (c.args.size() != 1) return "start takes one class name";
        return std::nullopt;
    }
    if (c.name == "set") {
        if (c.args.size() != 2) return "set takes a name and a value";
        return std::nullopt;
    }
    if (c.name == "key") {
        if (c.args.size() != 1 || c.args[0] != "back") return "key takes 'back'";
        return std::nullopt;
    }
    if (c.name == "reward") {
        if (c.args.size() != 1 ||
            (c.args[0] != "loaded" && c.args[0] != "failed" && c.args[0] != "earned"))
            return "reward takes loaded, failed or earned";
        return std::nullopt;
    }
    if (c.name == "wait-for") {
        if (c.args.size() != 3 || c.args[0] != "scene")
            return "wait-for takes scene, a class and the most seconds to wait";
        auto most = number(c.args[2]);
        // Zero is allowed as the longest wait.
        if (!most || *most < 0) return "wait-for: '" + shown(c.args[2]) + "' is not a time";
        c.numbers.push_back(*most);
        return checkSeconds(c.name, *most);
    }
    if (c.name == "include") {
        // Only the shape is checked; the file is not opened here, so a wrong name does not show up
        // in parsing.
        if (c.args.size() != 1) return "include takes one file";
        return std::nullopt;
    }
    if (c.name == "screenshot") {
        if (c.args.size() != 1) return "screenshot takes one path";
        return std::nullopt;
    }
    if (c.name == "expect") return checkExpect(c);
    return "unknown command '" + shown(c.name) + "'";
}

}  // namespace

// Keeps a message short when a script holds a very long word: 40 bytes are shown whole, while 41
// become the first 40 followed by "... (41 bytes)".
std::string shown(const std::string& word) {
    constexpr size_t kMostShown = 40;
    if (word.size() <= kMostShown) return word;
    return word.substr(0, kMostShown) + "... (" + std::to_string(word.size()) + " bytes)";
}

bool readScriptFile(const std::string& path, std::string& text, std::string& error) {
    // A script is a few kilobytes; the cap keeps /dev/zero or a huge file out.
    constexpr size_t kMaxScriptBytes = 16u << 20;
    // On failure `text` keeps what it held and `error` names the path, shortened, with the reason.
    eng::FileBytes file = eng::readRegularFile(path, kMaxScriptBytes);
    if (!file.ok()) {
        error = "cannot read script " + shown(path) + ": " +
                (file.status == eng::FileBytes::Status::Missing ? "no such file" : file.reason);
        return false;
    }
    text = std::move(file.bytes);
    return true;
}

// All or nothing: the first bad line ends the parse, and the result then holds its error and no
// commands, so a script with a mistake near its end does not run in part.
Script parse(const std::string& text) {
    Script result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    bool commented = false;
    while (std::getline(in, raw)) {
        ++lineNo;
        // A '#' starts a comment even inside a word: "start Foo#bar" is read as "start Foo".
        if (const auto hash = raw.find('#'); hash != std::string::npos) {
            raw.erase(hash);
            // A line of its own: a trailing comment does not begin a step.
            commented = commented || raw.find_first_not_of(" \t\r") == std::string::npos;
        }
        std::istringstream words(raw);
        Command c;
        c.line = lineNo;
        // A line without a command leaves `commented` alone, so blank lines and further comments
        // may stand between a comment and the step it introduces.
        if (!(words >> c.name)) continue;
        c.afterComment = commented;
        // Only the first command after a comment is marked as the start of a step.
        commented = false;
        // Words are split at white space and there is no quoting, so a path with a space in it
        // becomes two arguments.
        for (std::string w; words >> w;) c.args.push_back(w);
        if (auto problem = check(c)) {
            result.error = ParseError{lineNo, *problem, {}};
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(c));
    }
    return result;
}

std::string where(int line, const std::string& file) {
    return (file.empty() ? "script" : "script " + file) + " line " + std::to_string(line);
}

}  // namespace script
