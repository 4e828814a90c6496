// A small reader for the engine's XML data files (the particle property
// lists): elements and their text, nothing more. The prolog, comments,
// processing instructions and a DOCTYPE are read past; attributes are checked
// but not kept; the five named entities and numeric character references are
// decoded and CDATA sections are text. A document that is not well formed
// gives nothing, never a part of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct XmlElement {
    std::string name;
    std::string text;  // the element's own character data, its children's left out
    std::vector<XmlElement> children;
};

// The document's root element; nullopt when the text is not one well-formed
// XML document. Elements nest at most kMaxXmlDepth deep.
inline constexpr int kMaxXmlDepth = 64;
std::optional<XmlElement> readXml(std::string_view text);

}  // namespace eng
