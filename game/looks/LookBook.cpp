/*
 * Reads look rules from text files into two lists, one for plain names and one for patterns with a
 * '*', and finds the rule for a picture name. loadDirectory passes the bytes of a file it could
 * read to loadText, which cuts a line into words, builds a Look from them and appends it under its
 * lower-cased name. What cannot be used goes to problems_ and reading carries on. Loads add to the
 * lists and never clear them, so loading order decides which of several matching rules find
 * returns.
 */
#include "looks/LookBook.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "core/FileSystem.h"
#include "core/TextFiles.h"

using namespace eng;

namespace looks {

namespace {

char lower(char c) {
    // std::tolower is undefined for negative values other than EOF, so a byte of 0x80 or more has
    // to pass through unsigned char first.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// A look is a few words; anything longer is a slip that would cost seconds of
// painting at start-up.
constexpr std::size_t kLongestLookLine = 1024;
// Measured per word, without quotes but with the key: "caption=" takes 8 of the 160 bytes and
// leaves 152 for the text.
constexpr std::size_t kLongestLookField = 160;
constexpr std::size_t kMostLookColours = 8;
constexpr const char* kLookLineShape =
    "a look line is NAME SHAPE [#colour ...] [key=value ...], with caption, symbol, on or flip "
    "as keys, at most 8 colours and no field over 160 bytes";

// Words split at blanks; a double-quoted run is one word without its quotes.
// A comment starts at a '#' that begins a word and is not a colour.
std::vector<std::string> splitLine(std::string_view line, bool& unterminated) {
    std::vector<std::string> words;
    unterminated = false;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size()) break;
        // A '#' standing alone ends the line anywhere, while #5bc24a does so only as the first
        // word; after a name it is kept as a word.
        if (line[i] == '#' && (i + 1 >= line.size() || isBlank(line[i + 1]) || words.empty()))
            break;
        std::string word;
        while (i < line.size() && !isBlank(line[i])) {
            // Quotes may open inside a word, so caption="More games" becomes the single word
            // caption=More games.
            if (line[i] == '"') {
                const std::size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) {
                    // The half-read word is dropped, so the list may be empty here; callers must
                    // look at the flag before taking an empty list for a blank line.
                    unterminated = true;
                    return words;
                }
                word.append(line.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                word.push_back(line[i++]);
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

bool matchesLookPattern(std::string_view pattern, std::string_view name) {
    // Greedy match with one back-tracking point: the last '*' seen.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && lower(pattern[p]) == lower(name[n])) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // Let the last '*' swallow one more character and try again. "*ab" on "aab" matches
            // the first 'a', fails on the second, then restarts at index 1 and succeeds.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern characters still left mean the name ended too early.
    return p == pattern.size();
}

bool parseLookColour(std::string_view word, Color4B& out) {
    if (word.size() != 7 && word.size() != 9) return false;
    if (word[0] != '#') return false;
    // Alpha stays 255 when the word has only six digits.
    uint8_t bytes[4] = {0, 0, 0, 255};
    // i steps over digit pairs: "#33aa77" gives 51, 170 and 119 at i = 0, 2 and 4, and nine
    // characters add i = 6 for alpha. out is written only after every digit has passed.
    for (std::size_t i = 0; i + 1 < word.size(); i += 2) {
        const int hi = hexDigitValue(word[i + 1]), lo = hexDigitValue(word[i + 2]);
        if (hi < 0 || lo < 0) return false;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

std::size_t LookBook::loadDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    std::size_t loaded = 0;
    std::vector<std::filesystem::path> notFiles;
    for (const auto& file : filesEndingIn(directory, ".txt", ec, &notFiles)) {
        const FileBytes read = readTextFile(file);
        if (!read.ok()) {
            problems_.push_back({file.string(), 0, read.reason});
            std::fprintf(stderr, "dentist: cannot read the looks %s (%s)\n", file.c_str(),
                         read.reason.c_str());
            continue;
        }
        // Problems pile up across files, so this mark tells which are new; one message per file
        // then quotes the first and gives the count.
        const std::size_t before = problems_.size();
        loadText(read.bytes, file.string());
        if (problems_.size() > before) {
            const Problem& first = problems_[before];
            sayLinesLeftOut(first.source, first.line, first.text, kLookLineShape,
                            problems_.size() - before);
        }
        // Counts files read, even one whose lines were all rejected.
        ++loaded;
    }
    for (const auto& other : notFiles) {
        problems_.push_back({other.string(), 0, "not a regular file"});
        std::fprintf(stderr, "dentist: the looks %s are not a regular file; left out\n",
                     other.c_str());
    }
    return loaded;
}

void LookBook::loadText(std::string_view text, std::string_view source) {
    forEachLine(text, [&](int lineNumber, std::string_view line) {
        auto reject = [&] {
            problems_.push_back(
                {std::string(source), lineNumber, std::string(line.substr(0, kLongestLookLine))});
        };
        // Checked before splitting, so a huge line costs no word list, and reject keeps only its
        // first 1024 bytes.
        if (line.size() > kLongestLookLine) {
            reject();
            return;
        }
        bool unterminated = false;
        const std::vector<std::string> words = splitLine(line, unterminated);
        if (words.empty() && !unterminated) return;
        const bool overlong = std::any_of(words.begin(), words.end(), [](const std::string& w) {
            return w.size() > kLongestLookField;
        });
        if (unterminated || words.size() < 2 || overlong) {
            reject();
            return;
        }
        Look look;
        look.shape = lowered(words[1]);
        bool ok = true;
        for (std::size_t i = 2; i < words.size() && ok; ++i) {
            const std::string& w = words[i];
            Color4B colour;
            if (parseLookColour(w, colour)) {
                look.colours.push_back(colour);
                // A ninth colour ends the loop and rejects the whole line.
                ok = look.colours.size() <= kMostLookColours;
                continue;
            }
            const std::size_t eq = w.find('=');
            if (eq == std::string::npos) {
                ok = false;
                break;
            }
            // Only the first '=' splits, so a value may hold more of them. A repeated key
            // overwrites the earlier value.
            const std::string key = lowered(w.substr(0, eq));
            const std::string value = w.substr(eq + 1);
            if (key == "caption")
                look.caption = value;
            else if (key == "symbol")
                look.symbol = value;
            else if (key == "on")
                look.on = lowered(value);
            else if (key == "flip")
                look.flip = value == "x";
            else
                ok = false;
        }
        if (!ok) {
            reject();
            return;
        }
        const std::string& name = words[0];
        // The rule is stored only once the whole line has passed, so a rejected line leaves
        // nothing half-built in either list.
        auto& list = name.find('*') == std::string::npos ? named_ : patterns_;
        list.emplace_back(lowered(name), std::move(look));
    });
}

// The pointer leads into the book's own vectors; loading more rules may move them and leave it
// dangling.
const Look* LookBook::find(std::string_view name) const {
    const std::string key = lowered(name);
    // The last plain entry read wins, as a later catalog line does.
    for (auto it = named_.rbegin(); it != named_.rend(); ++it)
        if (it->first == key) return &it->second;
    for (const auto& [pattern, look] : patterns_)
        if (matchesLookPattern(pattern, key)) return &look;
    return nullptr;
}

// Returns copies, including plain entries that a later one of the same name hides from find.
std::vector<std::pair<std::string, Look>> LookBook::rules() const {
    std::vector<std::pair<std::string, Look>> all(named_);
    all.insert(all.end(), patterns_.begin(), patterns_.end());
    return all;
}

}  // namespace looks
