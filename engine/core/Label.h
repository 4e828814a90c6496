// A line or block of text in one font, size and colour. Its content size is
// what the text measures, or the fixed box it was given.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Node.h"
#include "render/Renderer.h"

namespace eng {

class Label : public Node {
  public:
    using Measurer =
        std::function<Size(const std::string& text, const std::string& font, float size)>;

    // Hosts that can load fonts install a real measurer; an empty one puts the
    // headless estimate back.
    static void setMeasurer(Measurer measurer);
    static Size measure(const std::string& text, const std::string& font, float size);
    // Without fonts: 0.55 × size per character of the longest line, 1.2 × size
    // per line. Characters are UTF-8 code points.
    static Size estimateSize(const std::string& text, float size);

    static std::unique_ptr<Label> create(std::string fontFile, float fontSize, std::string text,
                                         Color3B color = {}, TextAlign align = TextAlign::Center);
    Label(std::string fontFile, float fontSize, std::string text, Color3B color = {},
          TextAlign align = TextAlign::Center);

    void setString(std::string text);
    const std::string& getString() const { return text_; }
    const std::string& fontFile() const { return fontFile_; }
    float fontSize() const { return fontSize_; }
    void setAlignment(TextAlign align) { align_ = align; }
    TextAlign alignment() const { return align_; }

    // A fixed box for the text; a zero width or height follows the text on
    // that axis. The alignment places the lines within the box's width.
    void setDimensions(Size box);
    Size dimensions() const { return dimensions_; }
    // What the text itself measures, whatever the box.
    Size textSize() const { return textSize_; }

    void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;

  private:
    void relayout();

    std::string fontFile_;
    float fontSize_;
    std::string text_;
    TextAlign align_;
    Size dimensions_;
    Size textSize_;
};

}  // namespace eng
