/*
 * Reads XML by recursive descent in a single pass over the text, with one position that the
 * methods of Reader share and move forward. document() skips the prolog, reads the root through
 * element(), which calls itself for each child, and then requires that nothing but blanks,
 * comments and processing instructions is left. Methods return false on the first error and
 * callers pass that straight up, so a half-filled tree is dropped and readXml() gives nullopt.
 */
#include "core/XmlReader.h"

#include <cstdint>

namespace eng {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Names end at a delimiter. The bytes of a multi-byte UTF-8 character are not delimiters, so names
// holding them stay whole.
bool isNameChar(char c) {
    return !isSpace(c) && c != '/' && c != '>' && c != '<' && c != '=' && c != '"' && c != '\'' &&
           c != '&';
}

// The lead byte tells the length and each further byte carries six bits: 233 is 3 * 64 + 41, which
// gives 0xC3 0xA9. The caller has already ruled out surrogates and codes past 0x10FFFF.
void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class Reader {
  public:
    explicit Reader(std::string_view text) : s_(text) {}

    std::optional<XmlElement> document() {
        if (!skipMisc(true)) return std::nullopt;
        XmlElement root;
        if (!at('<') || !element(root, 1)) return std::nullopt;
        // A second root element or stray text after the first fails the whole document.
        if (!skipMisc(false) || pos_ != s_.size()) return std::nullopt;
        return root;
    }

  private:
    bool at(char c) const { return pos_ < s_.size() && s_[pos_] == c; }
    // pos_ must not pass the end of the text, where substr() would throw; exactly at the end the
    // piece is empty and the answer is false.
    bool startsWith(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }
    void skipSpace() {
        while (pos_ < s_.size() && isSpace(s_[pos_])) ++pos_;
    }
    // Moves past `end`; false when the text ends first.
    bool skipPast(std::string_view end) {
        const size_t found = s_.find(end, pos_);
        if (found == std::string_view::npos) return false;
        pos_ = found + end.size();
        return true;
    }

    // Blanks, comments and processing instructions; before the root also a DOCTYPE.
    bool skipMisc(bool prolog) {
        for (;;) {
            skipSpace();
            if (startsWith("<!--")) {
                if (!skipPast("-->")) return false;
            } else if (startsWith("<?")) {
                if (!skipPast("?>")) return false;
            } else if (prolog && startsWith("<!DOCTYPE")) {
                if (!skipDoctype()) return false;
            } else {
                return true;
            }
        }
    }

    // A DOCTYPE may hold an internal subset in brackets.
    bool skipDoctype() {
        // A '>' inside quotes or brackets belongs to a declaration within: in <!DOCTYPE a
        // [<!ELEMENT a ANY>]> only the last one ends the DOCTYPE.
        int brackets = 0;
        char quote = 0;
        for (; pos_ < s_.size(); ++pos_) {
            const char c = s_[pos_];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++pos_;
                return true;
            }
        }
        return false;
    }

    bool name(std::string& out) {
        const size_t start = pos_;
        while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
        out.assign(s_.substr(start, pos_ - start));
        return !out.empty();
    }

    bool attributes() {
        for (;;) {
            const size_t before = pos_;
            skipSpace();
            if (at('/') || at('>')) return true;
            std::string ignored;
            // An unmoved pos_ means no blank came before this attribute, as in a="1"b="2", which
            // is not well formed.
            if (pos_ == before || !name(ignored)) return false;
            skipSpace();
            if (!at('=')) return false;
            ++pos_;
            skipSpace();
            if (!at('"') && !at('\'')) return false;
            const char quote = s_[pos_++];
            const size_t end = s_.find(quote, pos_);
            if (end == std::string_view::npos) return false;
            // XML forbids a bare '<' in an attribute value.
            if (s_.substr(pos_, end - pos_).find('<') != std::string_view::npos) return false;
            pos_ = end + 1;
        }
    }

    bool entity(std::string& out) {
        const size_t end = s_.find(';', pos_);
        // pos_ is at '&', so at most 11 characters may stand before the ';'. The longest usual
        // form, &#x10FFFF;, has 8.
        if (end == std::string_view::npos || end - pos_ > 12) return false;
        const std::string_view ref = s_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        // The comma operator appends first and then returns true.
        if (ref == "amp") return out += '&', true;
        if (ref == "lt") return out += '<', true;
        if (ref == "gt") return out += '>', true;
        if (ref == "quot") return out += '"', true;
        if (ref == "apos") return out += '\'', true;
        if (ref.size() < 2 || ref[0] != '#') return false;
        const bool hex = ref[1] == 'x';
        const std::string_view digits = ref.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        uint32_t code = 0;
        for (char c : digits) {
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0) return false;
            code = code * (hex ? 16 : 10) + static_cast<uint32_t>(d);
            // Tested after each digit, so code is at most 0x10FFFF before the next multiplication
            // and 32 bits cannot overflow, however many digits follow.
            if (code > 0x10FFFF) return false;
        }
        // Zero and the surrogate range are not characters in XML, even when written as references.
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return false;
        appendUtf8(out, code);
        return true;
    }

    // At '<' of a start tag.
    bool element(XmlElement& e, int depth) {
        // The root has depth 1. The limit bounds the recursion, so deeply nested input fails
        // instead of exhausting the stack.
        if (depth > kMaxXmlDepth) return false;
        ++pos_;
        if (!name(e.name) || !attributes()) return false;
        if (startsWith("/>")) {
            pos_ += 2;
            return true;
        }
        ++pos_;  // '>'
        for (;;) {
            if (pos_ >= s_.size()) return false;
            const char c = s_[pos_];
            if (c == '&') {
                if (!entity(e.text)) return false;
            } else if (c != '<') {
                // Text on both sides of a child runs together: a<b/>c gives this element "ac".
                e.text += c;
                ++pos_;
            } else if (startsWith("</")) {
                pos_ += 2;
                std::string closing;
                if (!name(closing) || closing != e.name) return false;
                skipSpace();
                if (!at('>')) return false;
                ++pos_;
                return true;
            } else if (startsWith("<!--")) {
                if (!skipPast("-->")) return false;
            } else if (startsWith("<![CDATA[")) {
                // Past the nine characters of the opening mark. The content is copied as it
                // stands, so &amp; in it is not decoded.
                pos_ += 9;
                const size_t end = s_.find("]]>", pos_);
                if (end == std::string_view::npos) return false;
                e.text.append(s_.substr(pos_, end - pos_));
                pos_ = end + 3;
            } else if (startsWith("<?")) {
                if (!skipPast("?>")) return false;
            } else {
                // The reference stays valid during the call, because the recursion adds only to
                // the child's own list and never to this one.
                XmlElement& child = e.children.emplace_back();
                if (!element(child, depth + 1)) return false;
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
};

}  // namespace

std::optional<XmlElement> readXml(std::string_view text) {
    return Reader(text).document();
}

}  // namespace eng
