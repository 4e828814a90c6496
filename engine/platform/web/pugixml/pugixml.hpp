// The part of pugixml's interface the engine reads particle files with,
// over rapidxml. Debian packages pugixml only as a native library, while
// rapidxml comes as headers that emscripten can compile, so the web build
// parses with rapidxml behind the names the engine already uses.
#pragma once

#include <rapidxml/rapidxml.hpp>

#include <cstddef>
#include <string>

namespace pugi {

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
        try {
            doc_.parse<rapidxml::parse_default>(text_.data());
        } catch (const rapidxml::parse_error&) {
            return {};
        }
        node_ = &doc_;
        return {true};
    }

  private:
    std::string text_;
    rapidxml::xml_document<char> doc_;
};

}  // namespace pugi
