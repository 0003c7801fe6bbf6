/*
 * Lets each moment of the application's life pass without acting on it: launching reports success,
 * and every other notice ignores the application it is handed.
 */
#include "screens/AppDelegate.h"

namespace screens {

// Nothing here reads the launch options; returning true lets launching go on.
bool AppDelegate::didFinishLaunching(platform::Application& application,
                                     const std::optional<platform::LaunchOptions>& launchOptions) {
    (void)application;
    (void)launchOptions;
    return true;
}

void AppDelegate::applicationWillResignActive(platform::Application& application) {
    (void)application;
}

void AppDelegate::applicationDidEnterBackground(platform::Application& application) {
    (void)application;
}

void AppDelegate::applicationWillEnterForeground(platform::Application& application) {
    (void)application;
}

void AppDelegate::applicationDidBecomeActive(platform::Application& application) {
    (void)application;
}

void AppDelegate::applicationWillTerminate(platform::Application& application) {
    (void)application;
}

} // namespace screens
