/*
 * Lays out the view, fills a cairo image of its bounds at the scale with the backdrop unless it is
 * clear, draws the hierarchy over it and writes the PNG.
 */
#include "platform/ui/ViewRendering.h"

#include "platform/graphics/CairoContext.h"

namespace platform {

bool renderViewToPNG(View& view, const std::string& path, double scale, std::optional<Color> backdrop) {
    view.layoutIfNeeded();
    Size size = view.bounds().size;
    // Written as !(x > 0), each check also rejects NaN.
    if (!(size.width > 0) || !(size.height > 0) || !(scale > 0)) {
        return false;
    }
    ImageSurface image(size, scale);
    GraphicsContext& context = image.context();
    if (backdrop && !backdrop->isClear()) {
        context.setFillColor(*backdrop);
        context.fillRect(view.bounds());
    }
    view.drawHierarchy(context);
    return image.writePNG(path);
}

} // namespace platform
