/*
 * Checks how a text label measures itself and what it hands to the renderer. Its size comes from a
 * process-wide measurer when one is installed and otherwise from an estimate based on code points
 * and lines, and fixed dimensions can override either axis. The drawing tests swap in a renderer
 * that logs its text calls, render through the director and compare the logged arguments, so no
 * pixels are involved.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Label.h"
#include "render/NullRenderer.h"

using namespace eng;
using eng::testing::EngineTest;

namespace {

// Filled by position in `drawText`, so the field order must follow the braces there. Swapping
// `text` and `font` would still compile.
struct TextCall {
    std::string text, font;
    float size;
    AffineTransform world;
    Size box;
    TextAlign align;
    Color4B color;
};

class TextRecorder : public NullRenderer {
  public:
    void drawText(const std::string& text, const std::string& font, float size,
                  const AffineTransform& world, Size box, TextAlign align, Color4B color) override {
        calls.push_back({text, font, size, world, box, align, color});
    }
    std::vector<TextCall> calls;
};

class LabelTest : public EngineTest {
  protected:
    // The measurer is process-wide: never let one test's leak into the next.
    void TearDown() override {
        Label::setMeasurer({});
        EngineTest::TearDown();
    }

    // The director takes ownership of the recorder. The plain pointer is taken before the move and
    // is good only while the director keeps this renderer.
    TextRecorder* installRecorder() {
        auto r = std::make_unique<TextRecorder>();
        TextRecorder* raw = r.get();
        director().setRenderer(std::move(r));
        return raw;
    }
};

// Compared with a small tolerance, because sizes are products of floats such as 0.55f * 40.
void expectSize(Size actual, Size expected) {
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

}  // namespace

TEST_F(LabelTest, HeadlessEstimateCountsCodePointsOfTheLongestLineAndTheLines) {
    struct Case {
        std::string text;
        int longest, lines;
    } cases[] = {
        {"0", 1, 1},
        {"Loading.....", 12, 1},
        {"", 0, 1},
        {"51 %", 4, 1},
        {"ab\ncdef\ng", 4, 3},
        {"line\n", 4, 2},
        {"dos\r\nline", 4, 2},
        {"\xc3\xa9t\xc3\xa9", 3, 1},              // é t é: two bytes each é
        {"\xe2\x82\xac\xf0\x9f\x98\x80!", 3, 1},  // euro sign, an emoji, '!'
        {"\xe6\x97\xa5\xe6\x9c\xac\n\xe8\xaa\x9e", 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto label = Label::create("fonts/arial.ttf", 40, c.text);
        expectSize(label->contentSize(), {0.55f * 40 * static_cast<float>(c.longest),
                                          1.2f * 40 * static_cast<float>(c.lines)});
        // No dimensions are set, so the box and the measured text agree.
        expectSize(label->textSize(), label->contentSize());
    }
}

TEST_F(LabelTest, SetStringRemeasures) {
    Label* label = add(Label::create("fonts/arial.ttf", 50, "0%"));
    expectSize(label->contentSize(), {55, 60});
    label->setString(" 51%");
    EXPECT_EQ(label->getString(), " 51%");
    // The leading space counts: four code points at 0.55 * 50 = 27.5 make 110.
    expectSize(label->contentSize(), {110, 60});
    label->setString("Loading\n.....");
    // The longer line, "Loading", sets the width: 7 * 27.5 = 192.5.
    expectSize(label->contentSize(), {192.5f, 120});
}

TEST_F(LabelTest, InstalledMeasurerIsAskedWithTextFontAndSize) {
    std::vector<std::string> asked;
    // Captures the local list by reference, so this measurer must be replaced before the test
    // ends; the next one below does that.
    Label::setMeasurer([&](const std::string& text, const std::string& font, float size) {
        asked.push_back(text + "|" + font + "|" + std::to_string(static_cast<int>(size)));
        return Size{static_cast<float>(text.size()) * 10, size};
    });
    Label* label = add(Label::create("fonts/arial.ttf", 40, "abc"));
    expectSize(label->contentSize(), {30, 40});
    label->setString("abcdef");
    expectSize(label->contentSize(), {60, 40});
    // One question for the creation and one for the new string: reading the size does not ask
    // again.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"abc|fonts/arial.ttf|40", "abcdef|fonts/arial.ttf|40"}));

    // A measurer that answers nonsense gives an empty size, not a broken node.
    Label::setMeasurer([](const std::string&, const std::string&, float) {
        return Size{-5, std::numeric_limits<float>::quiet_NaN()};
    });
    label->setString("x");
    expectSize(label->contentSize(), {0, 0});

    Label::setMeasurer({});
    label->setString("xy");
    // With the measurer cleared the estimate is back: 2 * 22 wide and 1.2 * 40 high.
    expectSize(label->contentSize(), {44, 48});
}

TEST_F(LabelTest, DimensionsFixTheBoxPerAxis) {
    Label* label = add(Label::create("fonts/arial.ttf", 20, "abcd", {}, TextAlign::Right));
    label->setDimensions({300, 0});
    // A 0 leaves that axis to the text: the width is fixed at 300, the height is one line of 1.2 *
    // 20 = 24.
    expectSize(label->contentSize(), {300, 24});
    expectSize(label->textSize(), {44, 24});
    label->setDimensions({300, 100});
    expectSize(label->contentSize(), {300, 100});
    label->setString("abcdefgh\nij");
    expectSize(label->contentSize(), {300, 100});
    // The fixed box stays while the text is still measured: 8 * 11 = 88 wide, two lines of 24
    // high.
    expectSize(label->textSize(), {88, 48});
    label->setDimensions({});
    expectSize(label->contentSize(), {88, 48});
}

TEST_F(LabelTest, DrawPassesTextFontBoxAlignmentAndOpacityAsAlpha) {
    TextRecorder* recorder = installRecorder();
    Node* parent = add(std::make_unique<Node>());
    parent->setOpacity(128);
    Label* label = parent->add(
        Label::create("fonts/arial.ttf", 50, "Loading.....", {26, 74, 43}, TextAlign::Left));
    label->setPosition(389, 212);
    label->setOpacity(255);
    label->setDimensions({400, 0});
    director().render();
    ASSERT_EQ(recorder->calls.size(), 1u);
    const TextCall& call = recorder->calls[0];
    EXPECT_EQ(call.text, "Loading.....");
    EXPECT_EQ(call.font, "fonts/arial.ttf");
    EXPECT_EQ(call.size, 50);
    EXPECT_EQ(call.world, label->nodeToWorldTransform());
    // The box passed on has the free axis filled in with the line's height, 1.2 * 50 = 60, not the
    // 0 that was set.
    expectSize(call.box, {400, 60});
    EXPECT_EQ(call.align, TextAlign::Left);
    // The label is fully opaque, so the alpha of 128 comes from its parent. Below the roles are
    // swapped, and the label's own 51 comes through.
    EXPECT_EQ(call.color, (Color4B{26, 74, 43, 128}));

    label->setOpacity(51);
    parent->setOpacity(255);
    label->setString("0");
    director().render();
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[1].text, "0");
    EXPECT_EQ(recorder->calls[1].color.a, 51);
}

TEST_F(LabelTest, EmptyOrHiddenLabelDrawsNothing) {
    TextRecorder* recorder = installRecorder();
    Label* empty = add(Label::create("fonts/arial.ttf", 40, ""));
    Label* hidden = add(Label::create("fonts/arial.ttf", 40, "hidden"));
    hidden->setVisible(false);
    director().render();
    EXPECT_TRUE(recorder->calls.empty());
    // The same node draws once it has text, so emptiness is not settled at creation. The hidden
    // label still adds no call.
    empty->setString("shown");
    director().render();
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].text, "shown");
    // No alignment or colour was given, so these are the defaults: centred and opaque white.
    EXPECT_EQ(recorder->calls[0].align, TextAlign::Center);
    EXPECT_EQ(recorder->calls[0].color, (Color4B{255, 255, 255, 255}));
}
