#pragma once

#include "platform/graphics/Geometry.h"

#include <string>

namespace platform {

// The display the application runs on.
struct Screen {
    Rect bounds;               // in points, origin at (0, 0)
    double scale = 1;          // pixels per point
    EdgeInsets safeAreaInsets; // parts hidden by the housing or system bars
    friend bool operator==(const Screen&, const Screen&) = default;
};

// The hardware the application believes it runs on.
struct Device {
    std::string model; // "iPhone" or "iPad"
    friend bool operator==(const Device&, const Device&) = default;
};

// A screen and a device chosen together, like a simulator's choice of hardware.
struct DeviceProfile {
    Screen screen;
    Device device;

    // A narrow screen (390 × 844 points, scale 3) with the housing's safe-area insets.
    static DeviceProfile iPhone();
    // A wide screen (820 × 1180 points, scale 2).
    static DeviceProfile iPad();
    // "iPhone" or "iPad" (exact); any other name gives the iPhone profile.
    static DeviceProfile named(const std::string& name);

    friend bool operator==(const DeviceProfile&, const DeviceProfile&) = default;
};

// The process-wide profile; the iPhone profile until the host chooses another.
const DeviceProfile& currentProfile();
void setCurrentProfile(const DeviceProfile& profile);
const Screen& mainScreen();
const Device& currentDevice();

// Swaps a profile in for a scope (tests).
class ScopedDeviceProfile {
public:
    explicit ScopedDeviceProfile(const DeviceProfile& profile);
    ~ScopedDeviceProfile();
    ScopedDeviceProfile(const ScopedDeviceProfile&) = delete;
    ScopedDeviceProfile& operator=(const ScopedDeviceProfile&) = delete;

private:
    DeviceProfile saved_;
};

} // namespace platform
