/*
 * Implements the GraphicsContext drawing hooks with cairo, and provides image and PDF surfaces
 * that each own a cairo context wrapped in a CairoContext. Save, restore, transform and clip go
 * straight to cairo's own state stack. A path is rebuilt into cairo's current path for each render
 * and cleared afterwards, so no path outlives a call. The surfaces destroy the wrapper first, then
 * the cairo context, then the surface. PdfSurface::newPage replaces the wrapper, so a reference
 * from context() taken before a page break no longer refers to a live object.
 */
#include "platform/graphics/CairoContext.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

void setSource(cairo_t* cairo, const Color& color) {
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
}

// Cairo's xx, yx, xy, yy, x0, y0 use the same x' = a·x + c·y + tx form, so the fields map across
// in order.
cairo_matrix_t toCairo(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

} // namespace

CairoContext::CairoContext(cairo_t* cairo) : cairo_(cairo) {
    // The starting width comes from the base state; renderPath sets it again before every draw
    // because it can change later.
    cairo_set_line_width(cairo_, lineWidth());
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_MITER);
}

void CairoContext::didSave() {
    cairo_save(cairo_);
}

void CairoContext::didRestore() {
    cairo_restore(cairo_);
}

// cairo_transform multiplies onto the current matrix, so the new map acts on user-space points
// before the existing one.
void CairoContext::didConcatenate(const AffineTransform& transform) {
    const cairo_matrix_t m = toCairo(transform);
    cairo_transform(cairo_, &m);
}

void CairoContext::didClip(const Rect& rect) {
    // Any leftover path is cleared first, because cairo_clip uses the whole current path.
    cairo_new_path(cairo_);
    cairo_rectangle(cairo_, rect.x(), rect.y(), rect.width(), rect.height());
    cairo_clip(cairo_);
}

void appendPath(cairo_t* cairo, const Path& path) {
    for (const auto& element : path.elements()) {
        const auto& p = element.points;
        switch (element.kind) {
        case PathElement::Kind::moveTo:
            cairo_move_to(cairo, p[0].x, p[0].y);
            break;
        case PathElement::Kind::lineTo:
            // A lineTo with no current point starts a subpath at its point instead of drawing.
            if (cairo_has_current_point(cairo)) {
                cairo_line_to(cairo, p[0].x, p[0].y);
            } else {
                cairo_move_to(cairo, p[0].x, p[0].y);
            }
            break;
        case PathElement::Kind::quadCurveTo: {
            // The start is cairo's current point, or the control point itself when there is none.
            // The cubic's two controls lie two thirds of the way from each end toward the control
            // point: start (0,0), control (3,3) and end (6,0) give (2,2) and (4,2).
            double x0 = p[0].x;
            double y0 = p[0].y;
            if (cairo_has_current_point(cairo)) {
                cairo_get_current_point(cairo, &x0, &y0);
            }
            // A quadratic Bézier as the cubic with the same shape.
            cairo_curve_to(cairo, x0 + 2.0 / 3.0 * (p[0].x - x0), y0 + 2.0 / 3.0 * (p[0].y - y0),
                           p[1].x + 2.0 / 3.0 * (p[0].x - p[1].x), p[1].y + 2.0 / 3.0 * (p[0].y - p[1].y),
                           p[1].x, p[1].y);
            break;
        }
        case PathElement::Kind::curveTo:
            // A curve with no current point starts at its first control point.
            if (!cairo_has_current_point(cairo)) {
                cairo_move_to(cairo, p[0].x, p[0].y);
            }
            cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case PathElement::Kind::arc:
            // Growing angles turn clockwise on a y-down surface, which is cairo_arc's direction.
            if (element.clockwise) {
                // When there is a current point, cairo first adds a line from it to the arc's
                // start.
                cairo_arc(cairo, p[0].x, p[0].y, element.radius, element.startAngle, element.endAngle);
            } else {
                cairo_arc_negative(cairo, p[0].x, p[0].y, element.radius, element.startAngle,
                                   element.endAngle);
            }
            break;
        case PathElement::Kind::closeSubpath:
            cairo_close_path(cairo);
            break;
        }
    }
}

void CairoContext::renderPath(const Path& path, PathDrawingMode mode) {
    // Starting from an empty path keeps leftovers from clips or earlier draws out of this one.
    cairo_new_path(cairo_);
    appendPath(cairo_, path);
    cairo_set_line_width(cairo_, lineWidth());
    // Every mode except stroke fills; eoFill and eoFillStroke use the even-odd rule, e.g.
    // eoFillStroke fills even-odd and then strokes.
    const bool fills = mode != PathDrawingMode::stroke;
    const bool strokes = mode == PathDrawingMode::stroke || mode == PathDrawingMode::fillStroke ||
                         mode == PathDrawingMode::eoFillStroke;
    const bool evenOdd = mode == PathDrawingMode::eoFill || mode == PathDrawingMode::eoFillStroke;
    if (fills) {
        cairo_set_fill_rule(cairo_, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        setSource(cairo_, fillColor());
        if (strokes) {
            // fill_preserve keeps the path for the stroke that follows, while plain fill consumes
            // it.
            cairo_fill_preserve(cairo_);
        } else {
            cairo_fill(cairo_);
        }
    }
    if (strokes) {
        setSource(cairo_, strokeColor());
        cairo_stroke(cairo_);
    }
    cairo_new_path(cairo_);
}

void CairoContext::renderText(const TextDrawing& drawing, const TextPainter& painter) {
    // The save/restore pair keeps the source colour and anything the painter changes from leaking
    // into later drawing.
    cairo_save(cairo_);
    cairo_new_path(cairo_);
    if (!drawing.background.isClear()) {
        setSource(cairo_, drawing.background);
        // The background covers the rectangle that starts at the drawing point and has the
        // drawing's size, and it is painted under the text.
        cairo_rectangle(cairo_, drawing.point.x, drawing.point.y, drawing.size.width, drawing.size.height);
        cairo_fill(cairo_);
    }
    setSource(cairo_, drawing.foreground);
    cairo_move_to(cairo_, drawing.point.x, drawing.point.y);
    painter.paint(cairo_);
    cairo_new_path(cairo_);
    cairo_restore(cairo_);
}

ImageSurface::ImageSurface(Size size, double scale) : size_(size), scale_(scale) {
    // Cairo refuses images above 32767 pixels a side; nonsense sizes get one pixel.
    auto pixels = [](double points) {
        // The negated test catches NaN as well as values below one. 10.2 points at scale 2 is 20.4
        // and gives 21 pixels; 40000 gives 32767.
        if (!(points >= 1)) {
            return 1;
        }
        return static_cast<int>(std::ceil(std::min(points, 32767.0)));
    };
    const int w = pixels(size.width * scale);
    const int h = pixels(size.height * scale);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_ = cairo_create(surface_);
    // Scaling by the pixel density lets all drawing code work in points.
    cairo_scale(cairo_, scale, scale);
    context_ = std::make_unique<CairoContext>(cairo_);
}

ImageSurface::~ImageSurface() {
    // The wrapper goes first, because it holds the raw cairo context destroyed next.
    context_.reset();
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

int ImageSurface::pixelWidth() const {
    return cairo_image_surface_get_width(surface_);
}

int ImageSurface::pixelHeight() const {
    return cairo_image_surface_get_height(surface_);
}

Color ImageSurface::pixel(int x, int y) {
    // Pending drawing is flushed so that the pixel data is current before it is read.
    cairo_surface_flush(surface_);
    if (x < 0 || y < 0 || x >= pixelWidth() || y >= pixelHeight()) {
        return Color::clearColor();
    }
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::uint32_t value = 0;
    // An ARGB32 pixel is one native-endian 32-bit word with alpha in the top byte, so shifts read
    // the channels whatever the byte order.
    std::memcpy(&value, data + y * stride + x * 4, 4);
    const double a = ((value >> 24) & 0xff) / 255.0;
    // Fully transparent pixels return clear, which also avoids dividing by zero below.
    if (a == 0) {
        return Color::clearColor();
    }
    // Stored channels are premultiplied, and dividing by alpha recovers them: red 0x80 with alpha
    // 0x80 gives red 1 and alpha about 0.5.
    auto channel = [&](int shift) { return ((value >> shift) & 0xff) / 255.0 / a; };
    return Color{channel(16), channel(8), channel(0), a};
}

bool ImageSurface::writePNG(const std::string& path) {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

PdfSurface::PdfSurface(const std::string& path, Size pageSize) : pageSize_(pageSize) {
    surface_ = cairo_pdf_surface_create(path.c_str(), pageSize.width, pageSize.height);
    cairo_ = cairo_create(surface_);
    context_ = std::make_unique<CairoContext>(cairo_);
}

PdfSurface::~PdfSurface() {
    // The document is completed before the cairo objects it needs are destroyed.
    finish();
    context_.reset();
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

bool PdfSurface::ok() const {
    return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS &&
           cairo_status(cairo_) == CAIRO_STATUS_SUCCESS;
}

void PdfSurface::newPage() {
    newPage(pageSize_);
}

void PdfSurface::newPage(Size pageSize) {
    // After finish, page breaks are ignored.
    if (finished_) {
        return;
    }
    // The current page is ended first, so the new size applies only to the page that follows.
    cairo_show_page(cairo_);
    pageSize_ = pageSize;
    cairo_pdf_surface_set_size(surface_, pageSize.width, pageSize.height);
    // A fresh page starts from a fresh graphics state.
    context_.reset();
    cairo_destroy(cairo_);
    cairo_ = cairo_create(surface_);
    context_ = std::make_unique<CairoContext>(cairo_);
}

bool PdfSurface::finish() {
    // The flag keeps a second finish, such as the one in the destructor, from ending pages again;
    // it then only reports ok().
    if (!finished_) {
        finished_ = true;
        cairo_show_page(cairo_);
        cairo_surface_finish(surface_);
    }
    return ok();
}

} // namespace platform
