#pragma once

// What the tests of the written-column diagrams add to the plug-in tests' fixture: readers of what
// was drawn (upright texts, rules, rotated labels), a reader that puts a drawn number back together
// from its digits, and the example diagrams of ColumnDiagramExamples.h.
//
// The fixed-metrics font at size s: line height 1.25·s, digits, "+", "-" and most ASCII 0.5·s wide,
// a space 0.25·s, a capital 0.625·s, any non-ASCII character ("−") 1·s. At size 30: the main font
// (30) has digits 15 wide and lines 37.5 tall, the small font (21) digits 10.5 and lines 26.25, the
// label font (15) digits 7.5 and lines 18.75; the spacing unit is 10.

#include "ColumnDiagramExamples.h"
#include "PlugInTestSupport.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace diagrams::testing {

inline constexpr double tolerance = 1e-9;

// A straight rule as drawn: its two ends and its width, black.
struct Rule {
    platform::Point from;
    platform::Point to;
    double width = 0;
};

class ColumnDiagramTest : public PlugInTest {
protected:
    // Runs a drawer called directly with the recording context current.
    template <typename Draw> void drawn(Draw&& draw) {
        platform::ScopedCurrentContext current(recording);
        draw();
    }

    // Texts drawn upright (not the rotated labels).
    std::vector<platform::RecordedText> uprightTexts() const {
        std::vector<platform::RecordedText> upright;
        for (const platform::RecordedText& text : recording.texts()) {
            if (text.transform.isIdentity()) {
                upright.push_back(text);
            }
        }
        return upright;
    }

    // Rotated labels: text, anchor and angle, in drawing order.
    struct Label {
        std::string text;
        platform::Point anchor;
        double angle = 0;
    };
    std::vector<Label> labels() const {
        std::vector<Label> found;
        for (const platform::RecordedText& text : recording.texts()) {
            if (!text.transform.isIdentity()) {
                found.push_back({text.text, text.transform.apply({0, 0}),
                                 std::atan2(text.transform.b, text.transform.a)});
            }
        }
        return found;
    }

    std::vector<Rule> rules() const {
        std::vector<Rule> found;
        for (const platform::RecordedPath& path : recording.paths()) {
            const std::vector<platform::Point> points = path.path.points();
            EXPECT_EQ(points.size(), 2u);
            EXPECT_EQ(path.strokeColor, platform::Color::blackColor());
            found.push_back({points.front(), points.back(), path.lineWidth});
        }
        return found;
    }

    // The text drawn at a point, if any (a copy: callers often pass a temporary list).
    static std::optional<platform::RecordedText> textAt(const std::vector<platform::RecordedText>& drawn,
                                                        double x, double y) {
        for (const platform::RecordedText& text : drawn) {
            if (std::abs(text.point.x - x) < 1e-6 && std::abs(text.point.y - y) < 1e-6) {
                return text;
            }
        }
        return std::nullopt;
    }

    // The upright text drawn at a point; an empty text and a test failure when there is none.
    platform::RecordedText drawnAt(double x, double y) const {
        const std::optional<platform::RecordedText> text = textAt(uprightTexts(), x, y);
        if (!text.has_value()) {
            ADD_FAILURE() << "nothing drawn at " << x << ", " << y << "\n" << recording.dump();
            return {};
        }
        return *text;
    }
};

inline void expectRule(const Rule& rule, double x1, double y1, double x2, double y2, double width) {
    expectPoint(rule.from, x1, y1);
    expectPoint(rule.to, x2, y2);
    EXPECT_DOUBLE_EQ(rule.width, width);
}

// The digits drawn on the line whose top is y, read left to right: each digit text placed at a
// column found from its left edge (x − left) / pitch, joined into one number text. Texts that show
// nothing (clear foreground) are skipped.
inline std::string numberOnLine(const std::vector<platform::RecordedText>& drawn, double y, double left,
                                double pitch) {
    std::map<long, std::string> columns;
    for (const platform::RecordedText& text : drawn) {
        if (std::abs(text.point.y - y) > 1e-6 || text.foreground.isClear() || text.text.empty()) {
            continue;
        }
        const bool digits = text.text.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) {
            continue;
        }
        const long column = std::lround((text.point.x - left) / pitch);
        columns[column] += text.text;
    }
    std::string number;
    for (const auto& [column, digits] : columns) {
        number += digits;
    }
    return number;
}

} // namespace diagrams::testing
