// The play-script parser: checks every command's shape up front.
#include "Script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace script {

namespace {

// Accepts a string only if the whole of it is one finite number: "12px", "", "+5" and "inf" all
// give nothing.
std::optional<double> number(const std::string& s) {
    double v = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool isWholeNumber(double v) {
    // The bound keeps accepted values within the range of a 32-bit int.
    return v == std::floor(v) && std::fabs(v) < 1e9;
}

// Commands whose arguments are all numbers, by their count; `wholeLast` asks
// for a whole last argument (a count of moves).
struct NumericShape {
    // Has to be at least 1, because checkNumeric reads the last number once the count matches.
    size_t count;
    bool wholeLast;
    bool nonNegative;
};

const std::map<std::string, NumericShape>& numericCommands() {
    static const std::map<std::string, NumericShape> shapes = {
        {"seed", {1, true, true}},   {"screen", {2, false, true}}, {"wait", {1, false, true}},
        {"down", {2, false, false}}, {"move", {2, false, false}},  {"up", {2, false, false}},
        {"tap", {2, false, false}},  {"drag", {5, true, false}},   {"hold-drag", {5, true, false}},
        {"moves", {5, true, false}},
    };
    return shapes;
}

// Returns the message for the first problem, or nothing when the command is good. The parsed
// values are left in c.numbers in the order of the arguments.
std::optional<std::string> checkNumeric(Command& c, const NumericShape& shape) {
    if (c.args.size() != shape.count)
        return c.name + " takes " + std::to_string(shape.count) + " numbers";
    for (const std::string& a : c.args) {
        auto v = number(a);
        if (!v) return c.name + ": '" + a + "' is not a number";
        if (shape.nonNegative && *v < 0) return c.name + ": '" + a + "' must not be negative";
        c.numbers.push_back(*v);
    }
    // "drag 10 10 200 10 2.5" and a last argument of 0 are both refused here. seed is let through
    // because 0 is a valid seed; its own test follows.
    if (shape.wholeLast && (!isWholeNumber(c.numbers.back()) || c.numbers.back() < 1) &&
        c.name != "seed")
        return c.name + ": the count must be a whole number of at least 1";
    if (c.name == "seed" && !isWholeNumber(c.numbers.back())) return "seed must be a whole number";
    if (c.name == "screen" && (c.numbers[0] < 1 || c.numbers[1] < 1))
        return "screen needs a width and a height of at least 1";
    return std::nullopt;
}

// Splits at the first '=', so "a=b=c" passes, while "=1" and "a=" fail: neither side may be empty.
bool hasKeyValue(const std::string& s) {
    const auto eq = s.find('=');
    return eq != std::string::npos && eq > 0 && eq + 1 < s.size();
}

// The numbers after "at" and "opacity" are checked here but not stored in c.numbers; they stay as
// text in c.args.
std::optional<std::string> checkExpect(Command& c) {
    if (c.args.empty()) return "expect needs scene, sound or node";
    const std::string& what = c.args[0];
    if (what == "scene" || what == "sound") {
        if (c.args.size() != 2) return "expect " + what + " takes one name";
        return std::nullopt;
    }
    if (what != "node") return "expect: unknown check '" + what + "'";
    if (c.args.size() < 2) return "expect node needs a picture name";
    // Conditions may come in any order and number after the picture name. In "node a.png at 10 20
    // visible", "at" is index 2, the skip moves i to 4, and the loop goes on to "visible" at 5.
    for (size_t i = 2; i < c.args.size(); ++i) {
        const std::string& w = c.args[i];
        if (w == "visible" || w == "hidden") continue;
        if (w == "at" && i + 2 < c.args.size() && number(c.args[i + 1]) && number(c.args[i + 2])) {
            i += 2;
            continue;
        }
        if (w == "opacity" && i + 1 < c.args.size()) {
            auto v = number(c.args[i + 1]);
            // A bad or missing value falls through to the error below, which names "opacity" and
            // not the value, as with "opacity 300".
            if (v && *v >= 0 && *v <= 255 && isWholeNumber(*v)) {
                ++i;
                continue;
            }
        }
        return "expect node: cannot read '" + w + "'";
    }
    return std::nullopt;
}

// Checks the shape of one command and returns a message, or nothing if it is good. It takes the
// command by reference because the numeric checks also fill c.numbers. File names, scene classes
// and keys are not looked up here.
std::optional<std::string> check(Command& c) {
    if (auto it = numericCommands().find(c.name); it != numericCommands().end())
        return checkNumeric(c, it->second);
    if (c.name == "ads" || c.name == "store") {
        if (c.args.empty()) return c.name + " needs KEY=VALUE";
        if (c.name == "store" && c.args.size() != 1) return "store takes one KEY=VALUE";
        for (const std::string& a : c.args)
            if (!hasKeyValue(a)) return c.name + ": '" + a + "' is not KEY=VALUE";
        return std::nullopt;
    }
    if (c.name == "launch" || c.name == "dump") {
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
        if (!most || *most < 0) return "wait-for: '" + c.args[2] + "' is not a time";
        // The time limit becomes c.numbers[0], although it is the third argument.
        c.numbers.push_back(*most);
        return std::nullopt;
    }
    if (c.name == "include") {
        if (c.args.size() != 1) return "include takes one file";
        return std::nullopt;
    }
    if (c.name == "screenshot") {
        if (c.args.size() != 1) return "screenshot takes one path";
        return std::nullopt;
    }
    if (c.name == "expect") return checkExpect(c);
    return "unknown command '" + c.name + "'";
}

}  // namespace

// Stops at the first bad line and returns its error with no commands, so a caller never gets the
// good first part of a broken script.
Script parse(const std::string& text) {
    Script result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so reported numbers match the text.
        ++lineNo;
        // A '#' starts a comment even inside a word, so no argument can contain one: "screenshot
        // a#1.png" is read as "screenshot a".
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        Command c;
        c.line = lineNo;
        if (!(words >> c.name)) continue;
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
