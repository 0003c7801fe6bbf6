/*
 * Records every backend hook of a graphics context as a value in operations_, and turns that log
 * back into filtered lists or one text line per operation. Each path and text is stored together
 * with the colours, line width and transform read from the context when it is drawn, so later
 * state changes do not alter it. The describe functions, reached through std::visit over the
 * operation variant, produce the dump format.
 */
#include "platform/graphics/RecordingContext.h"

#include <sstream>

namespace platform {

void RecordingContext::didSave() {
    operations_.emplace_back(RecordedSave{});
}

void RecordingContext::didRestore() {
    operations_.emplace_back(RecordedRestore{});
}

void RecordingContext::didConcatenate(const AffineTransform& transform) {
    operations_.emplace_back(RecordedTransform{transform});
}

void RecordingContext::didClip(const Rect& rect) {
    operations_.emplace_back(RecordedClip{rect});
}

void RecordingContext::renderPath(const Path& path, PathDrawingMode mode) {
    // GraphicsContext has settled the state before this hook runs, so the getters give the values
    // in force for this drawing. The path is copied because the caller's path is a local that does
    // not outlive the call.
    operations_.emplace_back(
        RecordedPath{path, mode, strokeColor(), fillColor(), lineWidth(), currentTransform()});
}

// The painter is not used: a recording keeps the text's description, not its glyphs.
void RecordingContext::renderText(const TextDrawing& drawing, const TextPainter&) {
    operations_.emplace_back(RecordedText{drawing.text, drawing.point, drawing.font, drawing.foreground,
                                          drawing.background, drawing.size, drawing.ascender,
                                          currentTransform()});
}

namespace {

// The operations of one kind, in drawing order.
template <class T> std::vector<T> operationsOfKind(const std::vector<RecordedOperation>& operations) {
    std::vector<T> result;
    for (const auto& operation : operations) {
        // get_if gives null for any other alternative, so only operations holding exactly T are
        // copied, in log order.
        if (const auto* found = std::get_if<T>(&operation)) {
            result.push_back(*found);
        }
    }
    return result;
}

} // namespace

std::vector<RecordedText> RecordingContext::texts() const {
    return operationsOfKind<RecordedText>(operations_);
}

std::vector<RecordedPath> RecordingContext::paths() const {
    return operationsOfKind<RecordedPath>(operations_);
}

std::string RecordingContext::dump() const {
    std::string result;
    for (const auto& operation : operations_) {
        // Every operation gives one line ending in a newline, so an empty log gives an empty
        // string.
        result += describe(operation);
        result += '\n';
    }
    return result;
}

std::string describe(PathDrawingMode mode) {
    switch (mode) {
    case PathDrawingMode::fill:
        return "fill";
    case PathDrawingMode::eoFill:
        return "eoFill";
    case PathDrawingMode::stroke:
        return "stroke";
    case PathDrawingMode::fillStroke:
        return "fillStroke";
    case PathDrawingMode::eoFillStroke:
        return "eoFillStroke";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer.
    return "?";
}

namespace {

std::string point(Point p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

std::string transform(const AffineTransform& t) {
    std::ostringstream out;
    out << "[" << t.a << " " << t.b << " " << t.c << " " << t.d << " " << t.tx << " " << t.ty << "]";
    return out.str();
}

struct Describer {
    std::string operator()(const RecordedSave&) const { return "save"; }
    std::string operator()(const RecordedRestore&) const { return "restore"; }
    std::string operator()(const RecordedTransform& op) const { return "concat " + transform(op.transform); }
    std::string operator()(const RecordedClip& op) const {
        std::ostringstream out;
        // A clip prints as its origin followed by width x height, for example clip (0, 0) 100x50.
        out << "clip " << point(op.rect.origin) << " " << op.rect.width() << "x" << op.rect.height();
        return out.str();
    }
    std::string operator()(const RecordedPath& op) const {
        std::ostringstream out;
        out << describe(op.mode) << " width " << op.lineWidth << " stroke " << op.strokeColor.description()
            << " fill " << op.fillColor.description() << ":";
        for (const auto& element : op.path.elements()) {
            switch (element.kind) {
            case PathElement::Kind::moveTo:
                out << " M";
                break;
            case PathElement::Kind::lineTo:
                out << " L";
                break;
            case PathElement::Kind::quadCurveTo:
                out << " Q";
                break;
            case PathElement::Kind::curveTo:
                out << " C";
                break;
            case PathElement::Kind::arc:
                out << " A r" << element.radius << " " << element.startAngle << ".." << element.endAngle
                    << (element.clockwise ? " cw" : " ccw");
                break;
            case PathElement::Kind::closeSubpath:
                out << " Z";
                break;
            }
            // Points follow the element's letter with no separator, so a line to (3, 4) reads "
            // L(3, 4)", and an arc's centre follows its radius, angles and direction.
            for (const auto& p : element.points) {
                out << point(p);
            }
        }
        // The transform is printed only when it differs from identity, which keeps lines short for
        // untransformed drawings.
        if (!op.transform.isIdentity()) {
            out << " ctm " << transform(op.transform);
        }
        return out.str();
    }
    std::string operator()(const RecordedText& op) const {
        std::ostringstream out;
        out << "text \"" << op.text << "\" at " << point(op.point) << " " << op.font.description() << " "
            << op.foreground.description() << " on " << op.background.description();
        if (!op.transform.isIdentity()) {
            out << " ctm " << transform(op.transform);
        }
        return out.str();
    }
};

} // namespace

std::string describe(const RecordedOperation& operation) {
    // Describer has one overload per alternative. Adding an alternative to RecordedOperation
    // without a matching overload stops this call from compiling.
    return std::visit(Describer{}, operation);
}

} // namespace platform
