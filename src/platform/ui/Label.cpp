/*
 * Holds a label's text as plain or attributed, never both, and turns it into attributed text that
 * uses the label's font and colour as defaults and is cut to numberOfLines. placeText shrinks a
 * single line that is too wide when allowed, then positions its box by alignment and baseline
 * adjustment; drawing and textPlacement both use it. Setters return early on unchanged values.
 * Those that can change the size call textChanged, and the others only request a redraw.
 */
#include "platform/ui/Label.h"

#include "platform/graphics/CurrentContext.h"

#include <algorithm>

namespace platform {

namespace {

// How many times the shrinking of a line is corrected after measuring it again: text does
// not get narrower in exact proportion to its size.
constexpr int shrinkCorrections = 8;

// Scales each run's resolved font, so a run without a font becomes the 12-point system font times
// the scale.
AttributedString scaled(const AttributedString& text, double scale) {
    if (scale == 1) {
        return text;
    }
    AttributedString result;
    for (const AttributedString::Run& run : text.runs()) {
        TextAttributes attributes = run.attributes;
        Font font = attributes.resolvedFont();
        attributes.font = font.withSize(font.pointSize() * scale);
        result.append(text.string().substr(run.range.location, run.range.length), attributes);
    }
    return result;
}

double largestPointSize(const AttributedString& text) {
    double largest = 0;
    for (const AttributedString::Run& run : text.runs()) {
        largest = std::max(largest, run.attributes.resolvedFont().pointSize());
    }
    return largest;
}

} // namespace

Label::Label(Rect frame) : View(frame) {
    setUserInteractionEnabled(false);
}

std::optional<std::string> Label::text() const {
    if (attributedText_) {
        return attributedText_->string();
    }
    return text_;
}

void Label::setText(std::optional<std::string> text) {
    if (!attributedText_ && text == text_) {
        return;
    }
    text_ = std::move(text);
    attributedText_.reset();
    textChanged();
}

void Label::setAttributedText(std::optional<AttributedString> text) {
    // Clearing attributed text that is already absent still goes through when plain text is
    // present, so that call removes the plain text.
    if (text == attributedText_ && (text.has_value() || !text_.has_value())) {
        return;
    }
    attributedText_ = std::move(text);
    text_.reset();
    textChanged();
}

void Label::setFont(const Font& font) {
    if (font == font_) {
        return;
    }
    font_ = font;
    textChanged();
}

void Label::setTextColor(const Color& color) {
    if (color == textColor_) {
        return;
    }
    textColor_ = color;
    setNeedsDisplay();
}

void Label::setTextAlignment(TextAlignment alignment) {
    if (alignment == textAlignment_) {
        return;
    }
    textAlignment_ = alignment;
    setNeedsDisplay();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts) {
    if (adjusts == adjustsFontSizeToFitWidth_) {
        return;
    }
    adjustsFontSizeToFitWidth_ = adjusts;
    setNeedsDisplay();
}

void Label::setMinimumScaleFactor(double factor) {
    if (factor == minimumScaleFactor_) {
        return;
    }
    minimumScaleFactor_ = factor;
    setNeedsDisplay();
}

void Label::setBaselineAdjustment(BaselineAdjustment adjustment) {
    if (adjustment == baselineAdjustment_) {
        return;
    }
    baselineAdjustment_ = adjustment;
    setNeedsDisplay();
}

void Label::setNumberOfLines(int lines) {
    if (lines == numberOfLines_) {
        return;
    }
    numberOfLines_ = lines;
    textChanged();
}

void Label::textChanged() {
    setNeedsDisplay();
    invalidateIntrinsicContentSize();
}

AttributedString Label::resolvedText() const {
    AttributedString source;
    if (attributedText_) {
        source = *attributedText_;
    } else if (text_) {
        source = AttributedString(*text_);
    }
    // Cut after the last line that numberOfLines allows.
    std::size_t end = source.length();
    if (numberOfLines_ > 0) {
        std::size_t position = 0;
        for (int line = 0; line < numberOfLines_; ++line) {
            std::size_t breakAt = source.string().find('\n', position);
            if (breakAt == std::string::npos) {
                position = std::string::npos;
                break;
            }
            position = breakAt + 1;
            if (line + 1 == numberOfLines_) {
                end = breakAt;
            }
        }
    }
    // Run attributes are merged over these defaults, so a run's own font or colour wins; no
    // background is set by default.
    const TextAttributes defaults{font_, textColor_, std::nullopt};
    AttributedString result;
    if (source.runs().empty() && end > 0) {
        result.append(source.string().substr(0, end), defaults);
    }
    for (const AttributedString::Run& run : source.runs()) {
        if (run.range.location >= end) {
            break;
        }
        // Runs are clipped at the cut; those starting at or past it are dropped by the break
        // above.
        std::size_t length = std::min(run.range.length, end - run.range.location);
        result.append(source.string().substr(run.range.location, length), defaults.merged(run.attributes));
    }
    return result;
}

Label::TextPlacement Label::textPlacement(const Rect& rect) const {
    AttributedString drawnText;
    return placeText(resolvedText(), rect, drawnText);
}

Label::TextPlacement Label::placeText(const AttributedString& text, const Rect& rect,
                                      AttributedString& drawnText) const {
    drawnText = text;
    if (text.empty()) {
        return TextPlacement{1, Rect{rect.origin, Size{}}};
    }
    const Size natural = text.size();
    double scale = 1;
    Size drawn = natural;
    // Shrinking applies only to a single-line label whose text is wider than a positive width.
    if (adjustsFontSizeToFitWidth_ && numberOfLines_ == 1 && natural.width > rect.width() &&
        rect.width() > 0) {
        double largest = largestPointSize(text);
        // The minimum scale factor is raised to 1/largest, so no font drops below one point. With
        // a largest size of 12 and a factor of 0.05, smallest becomes 1/12.
        double smallest = std::max(minimumScaleFactor_, largest > 0 ? std::min(1.0, 1.0 / largest) : 0.0);
        // The first guess is the width ratio: 150 available for 200 natural gives 0.75.
        scale = std::max(rect.width() / natural.width, smallest);
        drawnText = scaled(text, scale);
        drawn = drawnText.size();
        for (int step = 0; step < shrinkCorrections && drawn.width > rect.width() && scale > smallest;
             ++step) {
            // Each pass scales by how far the last measure overshot, times 0.999 to land just
            // inside. The loop ends when the text fits, when the floor is reached, or after
            // shrinkCorrections passes.
            scale = std::max(scale * rect.width() / drawn.width * 0.999, smallest);
            drawnText = scaled(text, scale);
            drawn = drawnText.size();
        }
    }

    // Centres the unscaled height; without shrinking this is the top in every baseline mode.
    const double naturalTop = rect.y() + (rect.height() - natural.height) / 2;
    double top = naturalTop;
    if (scale != 1) {
        switch (baselineAdjustment_) {
        case BaselineAdjustment::alignBaselines: {
            Font first = text.attributesAt(0).resolvedFont();
            // Moves the top down by the first font's loss in ascender, so the shrunk first
            // baseline stays where the unscaled one would be.
            top = naturalTop + first.ascender() - first.withSize(first.pointSize() * scale).ascender();
            break;
        }
        case BaselineAdjustment::alignCenters:
            top = rect.y() + (rect.height() - drawn.height) / 2;
            break;
        case BaselineAdjustment::none:
            break;
        }
    }
    double left = rect.x();
    // Right and centre alignment use the drawn, possibly shrunk width; the other alignments keep
    // the rect's left edge.
    switch (textAlignment_) {
    case TextAlignment::center:
        left = rect.x() + (rect.width() - drawn.width) / 2;
        break;
    case TextAlignment::right:
        left = rect.x() + rect.width() - drawn.width;
        break;
    case TextAlignment::left:
    case TextAlignment::justified:
    case TextAlignment::natural:
        break;
    }
    return TextPlacement{scale, Rect{Point{left, top}, drawn}};
}

void Label::drawTextInRect(const Rect& rect) const {
    if (currentContext() == nullptr) {
        return;
    }
    AttributedString text = resolvedText();
    if (text.empty()) {
        return;
    }
    AttributedString drawnText;
    const TextPlacement placement = placeText(text, rect, drawnText);
    drawnText.drawAtPoint(placement.box.origin);
}

Size Label::intrinsicContentSize() const {
    AttributedString text = resolvedText();
    if (text.empty()) {
        return Size{0, 0};
    }
    // The natural size of the cut text, ignoring any shrinking that placeText may do.
    return text.size();
}

void Label::drawRect(const Rect& rect) {
    drawTextInRect(rect);
}

} // namespace platform
