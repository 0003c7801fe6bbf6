/*
 * Holds the process-wide device profile in a function-local static that is created with the first
 * fixed profile on first use. Callers can read the profile, replace it, or swap it in for a scope.
 */
#include "platform/graphics/Screen.h"

namespace platform {

DeviceProfile DeviceProfile::iPhone() {
    return DeviceProfile{Screen{Rect{0, 0, 390, 844}, 3, EdgeInsets{47, 0, 34, 0}}, Device{"iPhone"}};
}

DeviceProfile DeviceProfile::iPad() {
    return DeviceProfile{Screen{Rect{0, 0, 820, 1180}, 2, EdgeInsets{24, 0, 20, 0}}, Device{"iPad"}};
}

DeviceProfile DeviceProfile::named(const std::string& name) {
    return name == "iPad" ? iPad() : iPhone();
}

namespace {
DeviceProfile& profile() {
    static DeviceProfile current = DeviceProfile::iPhone();
    return current;
}
} // namespace

const DeviceProfile& currentProfile() {
    return profile();
}

void setCurrentProfile(const DeviceProfile& newProfile) {
    profile() = newProfile;
}

const Screen& mainScreen() {
    return profile().screen;
}

const Device& currentDevice() {
    return profile().device;
}

// saved_ copies the profile before it is replaced, and the destructor puts that copy back, so
// nested scopes restore in reverse order.
ScopedDeviceProfile::ScopedDeviceProfile(const DeviceProfile& newProfile) : saved_(currentProfile()) {
    setCurrentProfile(newProfile);
}

ScopedDeviceProfile::~ScopedDeviceProfile() {
    setCurrentProfile(saved_);
}

} // namespace platform
