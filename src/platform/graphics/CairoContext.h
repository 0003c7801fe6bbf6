#pragma once

#include "platform/graphics/GraphicsContext.h"

#include <memory>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// A context that draws with cairo on a cairo context it does not own (a window's, a PDF
// page's, an image's). Its user space starts at the cairo context's current transform.
class CairoContext : public GraphicsContext {
public:
    explicit CairoContext(cairo_t* cairo);
    cairo_t* cairo() override { return cairo_; }

protected:
    void didSave() override;
    void didRestore() override;
    void didConcatenate(const AffineTransform& transform) override;
    void didClip(const Rect& rect) override;
    void renderPath(const Path& path, PathDrawingMode mode) override;
    void renderText(const TextDrawing& drawing, const TextPainter& painter) override;

private:
    cairo_t* cairo_;
};

// Adds a path's elements to a cairo context's current path.
void appendPath(cairo_t* cairo, const Path& path);

// An RGBA image of a size in points, `scale` pixels per point, cleared to transparent.
class ImageSurface {
public:
    ImageSurface(Size size, double scale = 1);
    ~ImageSurface();
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    GraphicsContext& context() { return *context_; }
    Size size() const { return size_; }
    double scale() const { return scale_; }
    int pixelWidth() const;
    int pixelHeight() const;
    // The colour of one pixel (in pixels, not points), un-premultiplied, components in [0, 1].
    Color pixel(int x, int y);
    // Writes the image as PNG; false when the file cannot be written.
    bool writePNG(const std::string& path);
    cairo_surface_t* surface() { return surface_; }

private:
    Size size_;
    double scale_;
    cairo_surface_t* surface_;
    cairo_t* cairo_;
    std::unique_ptr<CairoContext> context_;
};

// A PDF document written page by page; the file is complete after finish() or destruction.
class PdfSurface {
public:
    // `pageSize` in points; the document is not usable when the file cannot be created (ok() is false).
    PdfSurface(const std::string& path, Size pageSize);
    ~PdfSurface();
    PdfSurface(const PdfSurface&) = delete;
    PdfSurface& operator=(const PdfSurface&) = delete;

    bool ok() const;
    // The context of the current page; the graphics state is fresh on every page.
    GraphicsContext& context() { return *context_; }
    Size pageSize() const { return pageSize_; }
    // Ends the current page and starts the next one, of the given size (the same size by default).
    void newPage();
    void newPage(Size pageSize);
    // Ends the last page and closes the file; further drawing is ignored. Returns ok().
    bool finish();

private:
    Size pageSize_;
    cairo_surface_t* surface_;
    cairo_t* cairo_;
    std::unique_ptr<CairoContext> context_;
    bool finished_ = false;
};

} // namespace platform
