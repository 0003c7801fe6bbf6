#pragma once

#include "platform/text/AttributedString.h"
#include "platform/text/Font.h"
#include "platform/ui/View.h"

#include <optional>
#include <string>

namespace platform {

// Horizontal placement of a label's text; the values are those the screens pass (centred is 1).
enum class TextAlignment { left = 0, center = 1, right = 2, justified = 3, natural = 4 };

// Where shrunk text stands vertically: its baseline where the unshrunk text's baseline
// would be, its centre at the bounds' centre, or its top where the unshrunk text's top would be.
enum class BaselineAdjustment { alignBaselines = 0, alignCenters = 1, none = 2 };

// A view that shows one line of text (or several when numberOfLines allows), centred
// vertically in its bounds. It takes no touches: a tap on a label goes to what lies behind.
//
// The text is either plain text drawn in `font` and `textColor`, or an attributed text
// whose runs take the label's font and colour where they carry none of their own.
class Label : public View {
public:
    explicit Label(Rect frame = {});

    // The plain text, or the string of the attributed text; nullopt when neither is set.
    std::optional<std::string> text() const;
    // Sets plain text and drops any attributed text.
    void setText(std::optional<std::string> text);
    const std::optional<AttributedString>& attributedText() const { return attributedText_; }
    // Sets attributed text (drawn instead of the plain text); nullopt clears the text.
    void setAttributedText(std::optional<AttributedString> text);

    const Font& font() const { return font_; }
    void setFont(const Font& font);
    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& color);
    TextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(TextAlignment alignment);
    // One line of text wider than the bounds is drawn smaller, down to minimumScaleFactor
    // times the font size (and never below one point).
    bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    double minimumScaleFactor() const { return minimumScaleFactor_; }
    void setMinimumScaleFactor(double factor);
    BaselineAdjustment baselineAdjustment() const { return baselineAdjustment_; }
    void setBaselineAdjustment(BaselineAdjustment adjustment);
    // 1 draws the first line only; 0 draws every line.
    int numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(int lines);

    // Where the text goes when drawn inside a rectangle: the scale applied to its fonts, and
    // its box (top-left corner of the first line box, and size) in the rectangle's coordinates.
    struct TextPlacement {
        double scale = 1;
        Rect box;
    };
    TextPlacement textPlacement(const Rect& rect) const;
    // Draws the text inside a rectangle of the current context (a button draws its title so).
    void drawTextInRect(const Rect& rect) const;

    // The unshrunk text's size; nothing when there is no text.
    Size intrinsicContentSize() const override;

protected:
    void drawRect(const Rect& rect) override;

private:
    // The text as drawn: the lines numberOfLines allows, every run with a font and colour.
    AttributedString resolvedText() const;
    // The placement of resolved text; `drawn` receives the text at the placement's scale, so
    // that drawing neither resolves nor scales the text a second time.
    TextPlacement placeText(const AttributedString& text, const Rect& rect, AttributedString& drawn) const;
    void textChanged();

    std::optional<std::string> text_;
    std::optional<AttributedString> attributedText_;
    Font font_ = Font::systemFont(17);
    Color textColor_ = Color::blackColor();
    TextAlignment textAlignment_ = TextAlignment::natural;
    bool adjustsFontSizeToFitWidth_ = false;
    double minimumScaleFactor_ = 0;
    BaselineAdjustment baselineAdjustment_ = BaselineAdjustment::alignBaselines;
    int numberOfLines_ = 1;
};

} // namespace platform
