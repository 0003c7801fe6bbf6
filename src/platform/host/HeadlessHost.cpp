/*
 * Serves the session player without a display. Screenshots render the window to PNG at the chosen
 * scale. After each step, a window that needs layout or display is laid out and drawn into a
 * throwaway surface.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/graphics/CairoContext.h"
#include "platform/ui/ViewRendering.h"

namespace platform {

bool HeadlessHost::writeScreenshot(const std::string& path, std::string& error) {
    if (!renderViewToPNG(window(), path, pixelsPerPoint_)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

void HeadlessHost::stepDone() {
    Window& shown = window();
    if (!shown.subtreeNeedsDisplay() && !shown.needsLayout()) {
        return;
    }
    shown.layoutIfNeeded();
    ImageSurface display(shown.bounds().size, 1);
    shown.drawHierarchy(display.context());
}

} // namespace platform
