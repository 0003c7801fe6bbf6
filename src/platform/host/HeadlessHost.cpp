#include "platform/host/HeadlessHost.h"

#include "platform/ui/ViewRendering.h"

namespace platform {

bool HeadlessHost::writeScreenshot(const std::string& path, std::string& error) {
    if (!renderViewToPNG(window(), path, screenshotScale)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace platform
