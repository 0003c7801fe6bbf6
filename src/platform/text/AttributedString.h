#pragma once

#include "platform/graphics/Geometry.h"
#include "platform/text/TextAttributes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// A range of a string in UTF-8 bytes.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// A string whose parts carry their own attributes.
class AttributedString {
public:
    // One part of the string with its attributes, in order; together the runs cover the text.
    struct Run {
        TextRange range;
        TextAttributes attributes;
        friend bool operator==(const Run&, const Run&) = default;
    };

    AttributedString() = default;
    explicit AttributedString(std::string text, const TextAttributes& attributes = {});

    const std::string& string() const { return text_; }
    std::size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    // Adjacent runs with equal attributes are merged.
    const std::vector<Run>& runs() const { return runs_; }

    // Sets the given attributes over the range (those not given stay as they were). The range
    // is clipped to the string and widened to whole UTF-8 characters.
    void addAttributes(const TextAttributes& attributes, TextRange range);
    // Replaces all attributes over the range.
    void setAttributes(const TextAttributes& attributes, TextRange range);
    void append(const AttributedString& other);
    void append(const std::string& text, const TextAttributes& attributes = {});

    // The attributes at a byte index (those of the last run when past the end).
    TextAttributes attributesAt(std::size_t index) const;

    // Measuring and drawing, as for plain strings but run by run: a line is as wide as the
    // sum of its runs and as tall as its tallest font's line height.
    Size size() const;
    void drawAtPoint(Point point) const;

    friend bool operator==(const AttributedString&, const AttributedString&) = default;

private:
    void normalise();

    std::string text_;
    std::vector<Run> runs_;
};

} // namespace platform
