#pragma once

#include "platform/graphics/GraphicsContext.h"

#include <string>
#include <variant>
#include <vector>

namespace platform {

// The operations a recording context logs, in the order they happen. Points are in user
// space as the caller gave them; each drawing carries the transform in force.
struct RecordedSave {
    friend bool operator==(const RecordedSave&, const RecordedSave&) = default;
};
struct RecordedRestore {
    friend bool operator==(const RecordedRestore&, const RecordedRestore&) = default;
};
struct RecordedTransform {
    AffineTransform transform; // the map concatenated
    friend bool operator==(const RecordedTransform&, const RecordedTransform&) = default;
};
struct RecordedClip {
    Rect rect;
    friend bool operator==(const RecordedClip&, const RecordedClip&) = default;
};
struct RecordedPath {
    Path path;
    PathDrawingMode mode = PathDrawingMode::stroke;
    Color strokeColor;
    Color fillColor;
    double lineWidth = 1;
    AffineTransform transform;
    friend bool operator==(const RecordedPath&, const RecordedPath&) = default;
};
struct RecordedText {
    std::string text;
    Point point; // top-left corner of the first line box
    FontDescription font;
    Color foreground;
    Color background;
    Size size;
    double ascender = 0;
    AffineTransform transform;
    friend bool operator==(const RecordedText&, const RecordedText&) = default;
};

using RecordedOperation =
    std::variant<RecordedSave, RecordedRestore, RecordedTransform, RecordedClip, RecordedPath, RecordedText>;

// A context that draws nothing and logs every operation, so that tests can assert exactly
// what was drawn where. Colour and line-width changes are not logged on their own: each
// recorded path carries the values in force when it was drawn.
class RecordingContext : public GraphicsContext {
public:
    RecordingContext() = default;

    const std::vector<RecordedOperation>& operations() const { return operations_; }
    // Only the texts, or only the paths, in drawing order.
    std::vector<RecordedText> texts() const;
    std::vector<RecordedPath> paths() const;
    void clear() { operations_.clear(); }

    // One line per operation, for readable test failures.
    std::string dump() const;

protected:
    void didSave() override;
    void didRestore() override;
    void didConcatenate(const AffineTransform& transform) override;
    void didClip(const Rect& rect) override;
    void renderPath(const Path& path, PathDrawingMode mode) override;
    void renderText(const TextDrawing& drawing, const TextPainter& painter) override;

private:
    std::vector<RecordedOperation> operations_;
};

std::string describe(const RecordedOperation& operation);
std::string describe(PathDrawingMode mode);

} // namespace platform
