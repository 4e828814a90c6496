// Text labels and their measuring.
#include "core/Label.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

Label::Measurer& installedMeasurer() {
    // Built on first use, so it is ready even for a call made during static initialisation. It
    // starts empty, which selects the estimate.
    static Label::Measurer measurer;
    return measurer;
}

float nonNegative(float v) {
    // NaN and infinity become 0 as well, so a bad measurement cannot reach a label's content size.
    return std::isfinite(v) && v > 0 ? v : 0.0f;
}

bool isContinuationByte(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx. Leaving them out counts a letter of two or
    // more bytes once.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void Label::setMeasurer(Measurer measurer) {
    installedMeasurer() = std::move(measurer);
}

Size Label::measure(const std::string& text, const std::string& font, float size) {
    const Measurer& measurer = installedMeasurer();
    const Size s = measurer ? measurer(text, font, size) : estimateSize(text, size);
    return {nonNegative(s.width), nonNegative(s.height)};
}

Size Label::estimateSize(const std::string& text, float size) {
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else if (c != '\r' && !isContinuationByte(c)) {
            // Updated at each character, so a last line without a newline counts too. "ab\ncde" at
            // size 10 has 2 lines and a longest of 3, giving 16.5 by 24; empty text is still one
            // line high.
            longest = std::max(longest, ++current);
        }
    }
    const float s = nonNegative(size);
    return {0.55f * s * static_cast<float>(longest), 1.2f * s * static_cast<float>(lines)};
}

std::unique_ptr<Label> Label::create(std::string fontFile, float fontSize, std::string text,
                                     Color3B color, TextAlign align) {
    return std::make_unique<Label>(std::move(fontFile), fontSize, std::move(text), color, align);
}

Label::Label(std::string fontFile, float fontSize, std::string text, Color3B color, TextAlign align)
    : fontFile_(std::move(fontFile)),
      fontSize_(nonNegative(fontSize)),
      text_(std::move(text)),
      align_(align) {
    setColor(color);
    relayout();
}

void Label::setString(std::string text) {
    // Unchanged text skips the measuring, so a measurer installed since the last layout is not
    // picked up here.
    if (text == text_) return;
    text_ = std::move(text);
    relayout();
}

void Label::setDimensions(Size box) {
    dimensions_ = {nonNegative(box.width), nonNegative(box.height)};
    relayout();
}

void Label::relayout() {
    textSize_ = measure(text_, fontFile_, fontSize_);
    // Each axis decides for itself: a box of 200 by 0 keeps the width 200 and takes its height
    // from the text.
    setContentSize({dimensions_.width > 0 ? dimensions_.width : textSize_.width,
                    dimensions_.height > 0 ? dimensions_.height : textSize_.height});
}

void Label::draw(Renderer& renderer, const AffineTransform& world, float opacity) {
    if (text_.empty()) return;
    const Color3B c = color();
    // Clamped before the cast, as a value outside 0 to 255 would wrap in the byte.
    const auto alpha = static_cast<uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
    renderer.drawText(text_, fontFile_, fontSize_, world, contentSize(), align_,
                      {c.r, c.g, c.b, alpha});
}

}  // namespace eng
