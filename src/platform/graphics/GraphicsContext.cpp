/*
 * Keeps the graphics state and the current path for every context and passes each finished
 * operation to the backend hooks. Each setter changes state_ first and then calls the matching
 * did* hook, so a backend that reads the state inside the hook sees the new value. Save pushes a
 * copy of the whole state onto saved_, and restore pops it back. Drawing either consumes the
 * current path (drawPath) or builds a local one (fillRect, strokeRect), and both end in
 * renderPath.
 */
#include "platform/graphics/GraphicsContext.h"

namespace platform {

void GraphicsContext::saveGState() {
    saved_.push_back(state_);
    didSave();
}

void GraphicsContext::restoreGState() {
    if (saved_.empty()) {
        return;
    }
    state_ = saved_.back();
    saved_.pop_back();
    didRestore();
}

void GraphicsContext::setStrokeColor(const Color& color) {
    state_.strokeColor = color;
    didSetStrokeColor(color);
}

void GraphicsContext::setFillColor(const Color& color) {
    state_.fillColor = color;
    didSetFillColor(color);
}

void GraphicsContext::setLineWidth(double width) {
    state_.lineWidth = width;
    didSetLineWidth(width);
}

void GraphicsContext::translateBy(double tx, double ty) {
    concatenateCTM(AffineTransform::translation(tx, ty));
}

void GraphicsContext::rotateBy(double angle) {
    concatenateCTM(AffineTransform::rotation(angle));
}

void GraphicsContext::scaleBy(double sx, double sy) {
    concatenateCTM(AffineTransform::scale(sx, sy));
}

void GraphicsContext::concatenateCTM(const AffineTransform& transform) {
    state_.transform = transform.concatenating(state_.transform);
    didConcatenate(transform);
}

void GraphicsContext::clipToRect(const Rect& rect) {
    didClip(rect);
}

void GraphicsContext::drawPath(PathDrawingMode mode) {
    // Reassigning after the move leaves path_ empty whatever the moved-from Path still holds, so
    // the current path is cleared even when nothing is drawn.
    Path path = std::move(path_);
    path_ = Path{};
    if (!path.isEmpty()) {
        renderPath(path, mode);
    }
}

void GraphicsContext::fillRect(const Rect& rect) {
    Path path;
    path.addRect(rect);
    renderPath(path, PathDrawingMode::fill);
}

void GraphicsContext::strokeRect(const Rect& rect) {
    Path path;
    path.addRect(rect);
    renderPath(path, PathDrawingMode::stroke);
}

void GraphicsContext::drawText(const TextDrawing& drawing, const TextPainter& painter) {
    renderText(drawing, painter);
}

} // namespace platform
