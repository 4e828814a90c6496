// How a picture without a file of its own is drawn until the studio's art
// arrives: a look per picture name, read from plain text files beside the
// catalog (assets/looks/*.txt), apart from the catalog's sizes.
//
// Look format, one rule a line:
//     NAME-OR-PATTERN   SHAPE   [#rrggbb[aa] ...]   [key=value ...]
//     Play.png          button  #5bc24a             caption=Play
//     *Penal*           tray    #9fd2f0             on=brush
// A pattern's '*' stands for any run of characters, and names match without
// regard to case. A plain name always wins over a pattern; among patterns the
// first one read wins, files in sorted order, so specific rules go first.
// Values with spaces are quoted: caption="More games". Keys:
//     caption  words in the player's language ("#" is the picture's number)
//     symbol   a colour emoji drawn where a symbol says more than a shape
//     on       the tool a tray or a thumb carries, as a shape name
//     flip     "x" mirrors the shape (the right one of a pair)
// '#' followed by a space, or at the start of a line, starts a comment.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace looks {

struct Look {
    std::string shape;
    std::vector<eng::Color4B> colours;  // the main fill first; shapes have defaults
    std::string caption;
    std::string symbol;
    std::string on;
    bool flip = false;
};

// '*' matches any run (also none); letters match either case.
bool matchesLookPattern(std::string_view pattern, std::string_view name);
// "#3a7" is not a colour; "#33aa77" and "#33aa77cc" are.
bool parseLookColour(std::string_view word, eng::Color4B& out);

class LookBook {
  public:
    struct Problem {
        std::string source;
        int line = 0;
        std::string text;
    };

    // Every *.txt directly in `directory`, in sorted order; a missing
    // directory reads none and is no problem (the pictures keep their panels).
    std::size_t loadDirectory(const std::filesystem::path& directory);
    void loadText(std::string_view text, std::string_view source);

    // The look for a picture name, or null when no rule names it.
    const Look* find(std::string_view name) const;

    std::size_t size() const { return named_.size() + patterns_.size(); }
    const std::vector<Problem>& problems() const { return problems_; }
    // Every rule, plain names first, for checks over the whole book.
    std::vector<std::pair<std::string, Look>> rules() const;

  private:
    std::vector<std::pair<std::string, Look>> named_;  // lower-cased names
    std::vector<std::pair<std::string, Look>> patterns_;
    std::vector<Problem> problems_;
};

}  // namespace looks
