/*
 * Keeps UTF-8 text with an ordered list of runs that give attributes to byte ranges, and measures
 * and draws it line by line. Attribute edits clip the range to the text, widen it to whole
 * characters, and split runs so the range starts and ends on run boundaries. They then change the
 * runs inside and call normalise, which drops empty runs and merges neighbours with equal
 * attributes. size and drawAtPoint both call layOut afresh on each call: it cuts the text at each
 * newline, intersects every run with the line, and asks the current text engine for each piece's
 * width and metrics.
 */
#include "platform/text/AttributedString.h"

#include "platform/graphics/CurrentContext.h"
#include "platform/text/TextEngine.h"

#include <algorithm>

namespace platform {

namespace {

// UTF-8 continuation bytes have the top bits 10, so for example 0xA9 & 0xC0 gives 0x80.
bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// One piece of one line drawn in one font.
struct Segment {
    std::string text;
    TextAttributes attributes;
    double width = 0;
    FontMetrics metrics;
};

// The height can exceed every font's own line height: a run with ascender 9 and lineHeight 15
// beside one with ascender 12 and lineHeight 14 gives ascender 12, belowTop max(6, 2) = 6, height
// 18.
struct Line {
    std::vector<Segment> segments;
    double width = 0;
    double ascender = 0; // the largest ascender of the line's fonts
    double belowTop = 0; // the largest (lineHeight − ascender)
    double height() const { return ascender + belowTop; }
};

} // namespace

AttributedString::AttributedString(std::string text, const TextAttributes& attributes)
    : text_(std::move(text)) {
    // Empty text gets no run at all, so attributesAt on it falls back to default attributes.
    if (!text_.empty()) {
        runs_.push_back(Run{TextRange{0, text_.size()}, attributes});
    }
}

void AttributedString::normalise() {
    std::vector<Run> merged;
    for (auto& run : runs_) {
        if (run.range.length == 0) {
            continue;
        }
        // Merging only lengthens the earlier run, which is right because the runs are kept
        // contiguous and in order.
        if (!merged.empty() && merged.back().attributes == run.attributes) {
            merged.back().range.length += run.range.length;
        } else {
            merged.push_back(run);
        }
    }
    runs_ = std::move(merged);
}

namespace {

// Splits the runs so that `at` is a run boundary.
void splitAt(std::vector<AttributedString::Run>& runs, std::size_t at) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto range = runs[i].range;
        // Only a point strictly inside a run splits it; a point on a boundary or past the text
        // changes nothing. Example: run {0, 10} split at 4 becomes {0, 4} and {4, 6}.
        if (at > range.location && at < range.location + range.length) {
            AttributedString::Run tail{TextRange{at, range.location + range.length - at}, runs[i].attributes};
            runs[i].range.length = at - range.location;
            runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
            return;
        }
    }
}

} // namespace

template <typename Apply>
static void applyOver(std::vector<AttributedString::Run>& runs, const std::string& text, TextRange range,
                      Apply apply) {
    std::size_t begin = std::min(range.location, text.size());
    // The length is clipped to the bytes left before adding, so a huge length cannot overflow;
    // text of 5 bytes with range {3, huge} gives begin 3, end 5.
    std::size_t end = std::min(text.size(), begin + std::min(range.length, text.size() - begin));
    // For "aé" (bytes 61 C3 A9), range {2, 1} starts on a continuation byte, so begin moves back
    // to 1 and the edit covers the whole "é", bytes 1 to 3.
    while (begin > 0 && begin < text.size() && isContinuation(text[begin])) {
        --begin;
    }
    while (end < text.size() && isContinuation(text[end])) {
        ++end;
    }
    if (begin >= end) {
        return;
    }
    // Once both ends are run boundaries, the runs lying wholly inside [begin, end) are exactly the
    // range, which the loop below relies on.
    splitAt(runs, begin);
    splitAt(runs, end);
    for (auto& run : runs) {
        if (run.range.location >= begin && run.range.location + run.range.length <= end) {
            apply(run.attributes);
        }
    }
}

void AttributedString::addAttributes(const TextAttributes& attributes, TextRange range) {
    applyOver(runs_, text_, range, [&](TextAttributes& a) { a = a.merged(attributes); });
    // Runs that became equal to a neighbour, or the split pieces left unchanged, merge back
    // together here.
    normalise();
}

void AttributedString::setAttributes(const TextAttributes& attributes, TextRange range) {
    applyOver(runs_, text_, range, [&](TextAttributes& a) { a = attributes; });
    normalise();
}

void AttributedString::append(const AttributedString& other) {
    const std::size_t offset = text_.size();
    text_ += other.text_;
    // The other string's runs are shifted by the old length: appending "cd" to "ab" moves its run
    // {0, 2} to {2, 2}, and normalise joins them if the attributes match.
    for (auto run : other.runs_) {
        run.range.location += offset;
        runs_.push_back(run);
    }
    normalise();
}

void AttributedString::append(const std::string& text, const TextAttributes& attributes) {
    append(AttributedString(text, attributes));
}

TextAttributes AttributedString::attributesAt(std::size_t index) const {
    for (const auto& run : runs_) {
        if (index >= run.range.location && index < run.range.location + run.range.length) {
            return run.attributes;
        }
    }
    // Past the end, or on an empty string, the loop finds nothing and the last run's attributes,
    // or the defaults, are returned.
    return runs_.empty() ? TextAttributes{} : runs_.back().attributes;
}

namespace {

// The string's lines, each cut where its runs change, measured.
std::vector<Line> layOut(const AttributedString& string) {
    TextEngine& engine = textEngine();
    const std::string& text = string.string();
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        // The newline byte itself belongs to no segment, because the line stops before it and the
        // next starts after it. A trailing newline yields a final empty line, and empty text
        // yields one empty line.
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) {
            end = text.size();
        }
        Line line;
        auto takeHeightOf = [&line](const FontMetrics& metrics) {
            line.ascender = std::max(line.ascender, metrics.ascender);
            line.belowTop = std::max(line.belowTop, metrics.lineHeight - metrics.ascender);
        };
        for (const auto& run : string.runs()) {
            // The piece of the run inside this line's bytes [start, end); runs outside the line
            // give b >= e and are skipped.
            const std::size_t b = std::max(start, run.range.location);
            const std::size_t e = std::min(end, run.range.location + run.range.length);
            if (b >= e) {
                continue;
            }
            Segment segment;
            segment.text = text.substr(b, e - b);
            segment.attributes = run.attributes;
            const auto font = run.attributes.resolvedFont().description();
            segment.width = engine.lineWidth(segment.text, font);
            segment.metrics = engine.metrics(font);
            line.width += segment.width;
            takeHeightOf(segment.metrics);
            line.segments.push_back(std::move(segment));
        }
        // When the line starts at the text's end, attributesAt(start) gives the last run's
        // attributes, so a final empty line is as tall as the font before it.
        if (line.segments.empty()) {
            // An empty line takes the height of the font at its place.
            takeHeightOf(engine.metrics(string.attributesAt(start).resolvedFont().description()));
        }
        lines.push_back(std::move(line));
        if (last) {
            return lines;
        }
        start = end + 1;
    }
}

} // namespace

Size AttributedString::size() const {
    Size result;
    // The width is that of the widest line, and the height is the sum of every line's height.
    for (const auto& line : layOut(*this)) {
        result.width = std::max(result.width, line.width);
        result.height += line.height();
    }
    return result;
}

void AttributedString::drawAtPoint(Point point) const {
    GraphicsContext* context = currentContext();
    // Without a current context nothing is laid out or drawn.
    if (context == nullptr) {
        return;
    }
    TextEngine& engine = textEngine();
    double top = point.y;
    for (const auto& line : layOut(*this)) {
        double x = point.x;
        for (const auto& segment : line.segments) {
            const Font font = segment.attributes.resolvedFont();
            // Every run of a line shares the line's baseline.
            const Point at{x, top + line.ascender - segment.metrics.ascender};
            TextDrawing drawing{segment.text,
                                at,
                                font.description(),
                                segment.attributes.resolvedForeground(),
                                segment.attributes.resolvedBackground(),
                                Size{segment.width, segment.metrics.lineHeight},
                                segment.metrics.ascender};
            // Each segment gets its own single-line painter for its font.
            const auto painter = engine.painter({segment.text}, font.description());
            context->drawText(drawing, *painter);
            x += segment.width;
        }
        top += line.height();
    }
}

} // namespace platform
