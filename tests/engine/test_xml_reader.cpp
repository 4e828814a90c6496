// The engine's XML reader: what a particle file may hold around its elements,
// and documents that are not well formed giving nothing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/ParticleConfig.h"
#include "core/XmlReader.h"

namespace {

using eng::readXml;

TEST(XmlReader, ReadsElementsTextAndWhatSurroundsThem) {
    // The quoted "]" inside the DOCTYPE must not be taken for the end of its bracketed part, or
    // the rest of the declaration would be read as content.
    const auto doc = readXml(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x.dtd\" [<!ENTITY e \"]\">]>\n"
        "<!-- before --><plist version='1.0'><dict>\n"
        "<key>a &amp; b</key><string>&lt;&#65;&#x42;&gt;&quot;&apos;</string>"
        "<string><![CDATA[<raw>]]></string><true/><!-- inside -->"
        "<key >c</key ></dict></plist>\n<!-- after -->\n");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->name, "plist");
    ASSERT_EQ(doc->children.size(), 1u);
    const eng::XmlElement& dict = doc->children[0];
    // Two keys, two strings and the empty true element; the comment between them is not a child.
    ASSERT_EQ(dict.children.size(), 5u);
    EXPECT_EQ(dict.children[0].text, "a & b");
    EXPECT_EQ(dict.children[1].text, "<AB>\"'");
    EXPECT_EQ(dict.children[2].text, "<raw>");
    EXPECT_EQ(dict.children[3].name, "true");
    EXPECT_TRUE(dict.children[3].children.empty());
    EXPECT_EQ(dict.children[4].text, "c");
}

TEST(XmlReader, NumericReferencesBecomeUtf8) {
    const auto doc = readXml("<s>&#233;&#x20AC;&#x1F600;</s>");
    ASSERT_TRUE(doc);
    // The three characters take two, three and four bytes, so each longer UTF-8 form is covered.
    EXPECT_EQ(doc->text, "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

constexpr std::string_view kGood =
    "<?xml version=\"1.0\"?><plist><dict><key>maxParticles</key><integer>7</integer>"
    "</dict></plist>";

class XmlReaderMalformed : public testing::TestWithParam<std::string_view> {};

TEST_P(XmlReaderMalformed, GivesNothingAndTheNextDocumentReads) {
    EXPECT_FALSE(readXml(GetParam())) << GetParam();
    EXPECT_FALSE(eng::parseParticlePlist(GetParam())) << GetParam();
    // Reading a good document straight after each bad one shows that a failure leaves nothing
    // behind to spoil the next read.
    const auto good = eng::parseParticlePlist(kGood);
    ASSERT_TRUE(good) << "after " << GetParam();
    EXPECT_EQ(good->maxParticles, 7);
}

// Among the references, 0xD800 is a surrogate and 0x110000 is one past the last code point,
// 0x10FFFF, so neither stands for a character.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlReaderMalformed,
    testing::Values(kGood.substr(0, kGood.size() / 2),             // cut off
                    "<plist><dict></plist>",                       // tags that do not close
                    "<plist><dict><key>a</key></dict></plist><x",  // a second, broken root
                    "<plist attr=\"unclosed><dict/></plist>",      // an attribute never closed
                    "<a></b>", "<a><!-- never closed </a>", "<a>&nosuch;</a>", "<a>&#0;</a>",
                    "<a>&#xD800;</a>", "<a>&#x110000;</a>", "<a>&#12a;</a>", "<a b></a>",
                    "<a b=c></a>", "<a/><b/>", "text<a/>", "<a/>text", "< a/>",
                    "<a><![CDATA[open</a>"));

TEST(XmlReader, NestingHasALimit) {
    // Well formed at every depth, so depth is the only ground for refusal; nested(2) gives
    // <a><a></a></a>.
    auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += "<a>";
        for (int i = 0; i < depth; ++i) s += "</a>";
        return s;
    };
    // The limit itself is still allowed, and the root counts as the first level.
    EXPECT_TRUE(readXml(nested(eng::kMaxXmlDepth)));
    EXPECT_FALSE(readXml(nested(eng::kMaxXmlDepth + 1)));
    // Far past the limit the reader must still return nothing rather than run out of stack.
    EXPECT_FALSE(readXml(nested(100000)));
}

}  // namespace
