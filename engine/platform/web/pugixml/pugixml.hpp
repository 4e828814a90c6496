// The part of pugixml's interface the engine reads particle files with,
// over rapidxml. Debian packages pugixml only as a native library, while
// rapidxml comes as headers that emscripten can compile, so the web build
// parses with rapidxml behind the names the engine already uses. rapidxml
// reports malformed text through parse_error_handler, which must not
// return: it jumps back to load_buffer, so the web build needs no C++
// exceptions (a sixth of its code).
#pragma once

#define RAPIDXML_NO_EXCEPTIONS
#include <rapidxml/rapidxml.hpp>

#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace pugi {

namespace detail {
// Where a parse that fails goes back to; null outside load_buffer.
inline std::jmp_buf* parseFailure = nullptr;
}  // namespace detail

enum xml_node_type { node_null, node_document, node_element, node_pcdata, node_other };

class xml_text {
  public:
    explicit xml_text(const rapidxml::xml_node<char>* node) : node_(node) {}
    // The node's first text child, as pugixml reads an element's text.
    const char* get() const {
        if (!node_) return "";
        for (auto* c = node_->first_node(); c; c = c->next_sibling())
            if (c->type() == rapidxml::node_data || c->type() == rapidxml::node_cdata)
                return c->value();
        return "";
    }

  private:
    const rapidxml::xml_node<char>* node_;
};

class xml_node {
  public:
    xml_node() = default;
    explicit xml_node(rapidxml::xml_node<char>* node) : node_(node) {}

    explicit operator bool() const { return node_ != nullptr; }
    const char* name() const { return node_ ? node_->name() : ""; }
    xml_node_type type() const {
        if (!node_) return node_null;
        switch (node_->type()) {
            case rapidxml::node_document:
                return node_document;
            case rapidxml::node_element:
                return node_element;
            case rapidxml::node_data:
            case rapidxml::node_cdata:
                return node_pcdata;
            default:
                return node_other;
        }
    }
    xml_node first_child() const { return xml_node(node_ ? node_->first_node() : nullptr); }
    xml_node next_sibling() const { return xml_node(node_ ? node_->next_sibling() : nullptr); }
    xml_text text() const { return xml_text(node_); }

  protected:
    rapidxml::xml_node<char>* node_ = nullptr;
};

struct xml_parse_result {
    bool ok = false;
    explicit operator bool() const { return ok; }
};

class xml_document : public xml_node {
  public:
    xml_document() : xml_node(nullptr) {}
    xml_document(const xml_document&) = delete;
    xml_document& operator=(const xml_document&) = delete;

    // rapidxml parses in place, so the document keeps its own copy of the bytes.
    xml_parse_result load_buffer(const void* contents, std::size_t size) {
        text_.assign(static_cast<const char*>(contents), size);
        doc_.clear();
        node_ = nullptr;
        std::jmp_buf failed;
        detail::parseFailure = &failed;
        // Nothing between here and the handler's jump owns anything that needs
        // destroying: rapidxml's nodes live in the document's pool.
        if (setjmp(failed) != 0) {
            detail::parseFailure = nullptr;
            doc_.clear();
            return {};
        }
        doc_.parse<rapidxml::parse_default>(text_.data());
        detail::parseFailure = nullptr;
        node_ = &doc_;
        return {true};
    }

  private:
    std::string text_;
    rapidxml::xml_document<char> doc_;
};

}  // namespace pugi

// rapidxml's one way to report a malformed document; declared by rapidxml,
// defined once here for every source that includes this header.
inline void rapidxml::parse_error_handler(const char* /*what*/, void* /*where*/) {
    if (pugi::detail::parseFailure) std::longjmp(*pugi::detail::parseFailure, 1);
    std::abort();
}
