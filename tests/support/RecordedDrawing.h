#pragma once

// A drawing recorded to the last bit: every operation of a recording context as one line, each number
// in the shortest text that reads back to the same double, so that a drawing reshaped in its code but
// not in what it draws keeps its record byte for byte (see support/Recorded.h for how records are kept).

#include "platform/graphics/RecordingContext.h"

#include <charconv>
#include <string>
#include <variant>

namespace support {

inline std::string exactNumber(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

inline std::string exactPoint(platform::Point p) {
    return "(" + exactNumber(p.x) + ", " + exactNumber(p.y) + ")";
}

// A named colour by its name (names are given to exact values only), any other by its components.
inline std::string exactColor(const platform::Color& color) {
    const std::string name = color.description();
    if (!name.starts_with("rgba"))
        return name;
    return "rgba(" + exactNumber(color.red) + " " + exactNumber(color.green) + " " + exactNumber(color.blue) +
           " " + exactNumber(color.alpha) + ")";
}

inline std::string exactTransform(const platform::AffineTransform& t) {
    return "[" + exactNumber(t.a) + " " + exactNumber(t.b) + " " + exactNumber(t.c) + " " + exactNumber(t.d) +
           " " + exactNumber(t.tx) + " " + exactNumber(t.ty) + "]";
}

inline std::string exactFont(const platform::FontDescription& font) {
    static const char* const families[] = {"system", "monospaced", "monospacedDigit", "named"};
    std::string text = families[static_cast<int>(font.family)];
    if (!font.name.empty())
        text += " \"" + font.name + "\"";
    text += " " + exactNumber(font.pointSize) + " w" + exactNumber(font.weight);
    for (const std::string& feature : font.features)
        text += " +" + feature;
    return text;
}

struct ExactDescriber {
    std::string operator()(const platform::RecordedSave&) const { return "save"; }
    std::string operator()(const platform::RecordedRestore&) const { return "restore"; }
    std::string operator()(const platform::RecordedTransform& op) const {
        return "concat " + exactTransform(op.transform);
    }
    std::string operator()(const platform::RecordedClip& op) const {
        return "clip " + exactPoint(op.rect.origin) + " " + exactNumber(op.rect.width()) + "x" +
               exactNumber(op.rect.height());
    }
    std::string operator()(const platform::RecordedPath& op) const {
        using Kind = platform::PathElement::Kind;
        std::string text = platform::describe(op.mode) + " width " + exactNumber(op.lineWidth) + " stroke " +
                           exactColor(op.strokeColor) + " fill " + exactColor(op.fillColor) + ":";
        for (const auto& element : op.path.elements()) {
            switch (element.kind) {
            case Kind::moveTo:
                text += " M";
                break;
            case Kind::lineTo:
                text += " L";
                break;
            case Kind::quadCurveTo:
                text += " Q";
                break;
            case Kind::curveTo:
                text += " C";
                break;
            case Kind::arc:
                text += " A r" + exactNumber(element.radius) + " " + exactNumber(element.startAngle) + ".." +
                        exactNumber(element.endAngle) + (element.clockwise ? " cw" : " ccw");
                break;
            case Kind::closeSubpath:
                text += " Z";
                break;
            }
            for (const auto& p : element.points)
                text += exactPoint(p);
        }
        if (!op.transform.isIdentity())
            text += " ctm " + exactTransform(op.transform);
        return text;
    }
    std::string operator()(const platform::RecordedText& op) const {
        std::string text = "text \"" + op.text + "\" at " + exactPoint(op.point) + " " + exactFont(op.font) +
                           " " + exactColor(op.foreground) + " on " + exactColor(op.background);
        if (!op.transform.isIdentity())
            text += " ctm " + exactTransform(op.transform);
        return text;
    }
};

// Every operation recorded, one indented line each.
inline std::string exactRecordOf(const platform::RecordingContext& recording) {
    std::string text;
    for (const auto& operation : recording.operations())
        text += "    " + std::visit(ExactDescriber{}, operation) + "\n";
    return text;
}

} // namespace support
