#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/FontDescription.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Path.h"

#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace platform {

enum class PathDrawingMode {
    fill,   // non-zero winding rule
    eoFill, // even-odd rule
    stroke,
    fillStroke, // fill (winding rule), then stroke
    eoFillStroke,
};

// One string laid out by the text layer and handed to a context to be drawn.
struct TextDrawing {
    std::string text;
    Point point; // top-left corner of the first line box, in user space
    FontDescription font;
    Color foreground = Color::blackColor();
    Color background = Color::clearColor(); // painted behind the text's box unless clear
    Size size;                              // the measured box of the text
    double ascender = 0;                    // the first baseline lies this far below `point`
};

// Paints laid-out glyphs on a cairo context; the text layer supplies it. The context has
// already moved to the text's top-left corner and set the foreground colour as source.
class TextPainter {
public:
    virtual ~TextPainter() = default;
    virtual void paint(cairo_t* cairo) const = 0;
};

// The graphics state that save and restore keep.
struct GraphicsState {
    Color strokeColor = Color::blackColor();
    Color fillColor = Color::blackColor();
    double lineWidth = 1;
    AffineTransform transform; // user space -> device space (in points)
};

// A drawing surface. The context keeps the graphics state (stroke and fill colours, line
// width, current transform) on a stack with save and restore, and the current path, built
// in user space and consumed by drawPath. Backends receive the finished operations.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    // Graphics state.
    void saveGState();
    // Does nothing when nothing is saved.
    void restoreGState();
    void setStrokeColor(const Color& color);
    void setFillColor(const Color& color);
    void setLineWidth(double width);
    const Color& strokeColor() const { return state_.strokeColor; }
    const Color& fillColor() const { return state_.fillColor; }
    double lineWidth() const { return state_.lineWidth; }
    const GraphicsState& state() const { return state_; }

    // Transform: each call makes user space pass through the new map first, then the old one.
    void translateBy(double tx, double ty);
    void rotateBy(double angle);
    void scaleBy(double sx, double sy);
    void concatenateCTM(const AffineTransform& transform);
    const AffineTransform& currentTransform() const { return state_.transform; }

    // Clips to a rectangle in user space until the state is restored.
    void clipToRect(const Rect& rect);

    // The current path.
    void beginPath() { path_ = Path{}; }
    void addPath(const Path& path) { path_.addPath(path); }
    void moveTo(Point p) { path_.moveTo(p); }
    void addLineTo(Point p) { path_.addLineTo(p); }
    void addRect(const Rect& rect) { path_.addRect(rect); }
    const Path& currentPath() const { return path_; }
    // Draws and then clears the current path; an empty path draws nothing.
    void drawPath(PathDrawingMode mode);
    void strokePath() { drawPath(PathDrawingMode::stroke); }
    void fillPath() { drawPath(PathDrawingMode::fill); }
    // Shorthands that leave the current path alone.
    void fillRect(const Rect& rect);
    void strokeRect(const Rect& rect);

    // Draws one string laid out by the text layer (platform/text draws through this).
    void drawText(const TextDrawing& drawing, const TextPainter& painter);

    // The cairo context behind a real surface, or nullptr for a context that only records.
    virtual cairo_t* cairo() { return nullptr; }

protected:
    GraphicsContext() = default;

    // What a backend does with each operation; the state has already changed when called.
    virtual void didSave() {}
    virtual void didRestore() {}
    virtual void didSetStrokeColor(const Color&) {}
    virtual void didSetFillColor(const Color&) {}
    virtual void didSetLineWidth(double) {}
    // `transform` is the map just concatenated (applied before the previous transform).
    virtual void didConcatenate(const AffineTransform&) {}
    virtual void didClip(const Rect&) {}
    virtual void renderPath(const Path& path, PathDrawingMode mode) = 0;
    virtual void renderText(const TextDrawing& drawing, const TextPainter& painter) = 0;

private:
    GraphicsState state_;
    std::vector<GraphicsState> saved_;
    Path path_;
};

} // namespace platform
