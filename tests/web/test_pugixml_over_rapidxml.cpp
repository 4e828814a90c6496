// The web build's pugixml names over rapidxml, where the particle tests do
// not reach: malformed documents fail without ending the program, and a
// document parses as before after one that failed.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "core/ParticleConfig.h"

namespace {

constexpr std::string_view kGood =
    "<?xml version=\"1.0\"?><plist><dict><key>maxParticles</key><integer>7</integer>"
    "</dict></plist>";

TEST(PugixmlOverRapidxml, MalformedDocumentsFailAndTheNextOneParses) {
    const std::string_view bad[] = {
        kGood.substr(0, kGood.size() / 2),             // cut off
        "<plist><dict></plist>",                       // tags that do not close
        "<plist><dict><key>a</key></dict></plist><x",  // a second, broken root
        "<plist attr=\"unclosed><dict/></plist>",      // an attribute never closed
    };
    for (std::string_view text : bad) {
        pugi::xml_document doc;
        EXPECT_FALSE(doc.load_buffer(text.data(), text.size())) << text;
        EXPECT_FALSE(doc.first_child()) << text;
        EXPECT_FALSE(eng::parseParticlePlist(text)) << text;
        const auto good = eng::parseParticlePlist(kGood);
        ASSERT_TRUE(good) << "after " << text;
        EXPECT_EQ(good->maxParticles, 7);
    }
}

TEST(PugixmlOverRapidxml, ReadsElementsTextAndSkipsWhatIsNotAnElement) {
    const std::string text = "<plist><!-- note --><dict> <key> a </key>x</dict></plist>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(text.data(), text.size()));
    const pugi::xml_node plist = doc.first_child();
    EXPECT_EQ(plist.type(), pugi::node_element);
    EXPECT_STREQ(plist.name(), "plist");
    const pugi::xml_node dict = plist.first_child();
    EXPECT_STREQ(dict.name(), "dict");
    const pugi::xml_node key = dict.first_child();
    EXPECT_EQ(key.type(), pugi::node_element);
    EXPECT_STREQ(key.text().get(), " a ");
    EXPECT_EQ(key.next_sibling().type(), pugi::node_pcdata);
    EXPECT_FALSE(key.next_sibling().next_sibling());
    EXPECT_STREQ(pugi::xml_node().text().get(), "");
}

}  // namespace
