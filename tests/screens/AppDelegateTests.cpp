/*
 * Tests screens::AppDelegate on its own and through a full platform::Launcher launch from the
 * resources bundle. Before a launch, screens::registerApplicationClasses has to run, and the main
 * bundle path has to point at the resources folder. That path is global state, so the last test
 * sets it back after pointing it at a missing folder. The launch tests then follow the window to
 * its navigation controller and the top screen's title.
 */
#include "platform/foundation/Bundle.h"
#include "platform/host/Launcher.h"
#include "platform/ui/NavigationController.h"
#include "screens/AppDelegate.h"
#include "screens/ApplicationClasses.h"

#include <gtest/gtest.h>

namespace {

// didFinishLaunching answers true with or without options and makes no window. After setWindow,
// two rounds of every lifecycle callback leave the same window in place.
TEST(AppDelegate, KeepsOnlyItsWindowAndLetsEveryMomentPass) {
    screens::AppDelegate delegate;
    EXPECT_EQ(delegate.window(), nullptr);
    platform::Application application(nullptr);

    EXPECT_TRUE(delegate.didFinishLaunching(application, std::nullopt));
    platform::LaunchOptions options{{"url", std::string("zavontile://")}, {"count", 3}};
    EXPECT_TRUE(delegate.didFinishLaunching(application, options));
    EXPECT_EQ(delegate.window(), nullptr);

    auto window = std::make_unique<platform::Window>();
    // The raw pointer is kept before the move, so the window's identity can still be checked once
    // the delegate owns it.
    platform::Window* raw = window.get();
    delegate.setWindow(std::move(window));
    for (int round = 0; round < 2; ++round) {
        delegate.applicationWillTerminate(application);
        delegate.applicationDidBecomeActive(application);
        delegate.applicationWillResignActive(application);
        delegate.applicationDidEnterBackground(application);
        delegate.applicationWillEnterForeground(application);
    }
    EXPECT_EQ(delegate.window(), raw);
}

// The delegate comes back from the launched application by dynamic_cast, so a wrong class shows up
// as a null pointer.
TEST(AppDelegate, AfterLaunchHoldsTheWindowMadeFromTheMainStoryboard) {
    screens::registerApplicationClasses();
    EXPECT_EQ(platform::ApplicationDelegateRegistry::shared().nameOf<screens::AppDelegate>(), "AppDelegate");
    platform::Bundle::setMainBundlePath(std::string(ZAVONTILE_SOURCE_DIR) + "/resources");
    std::string error;
    auto launcher = platform::Launcher::launch("AppDelegate", "iPhone", error);
    ASSERT_TRUE(launcher) << error;
    auto* delegate = dynamic_cast<screens::AppDelegate*>(launcher->application().delegate());
    ASSERT_NE(delegate, nullptr);
    ASSERT_NE(delegate->window(), nullptr);
    EXPECT_TRUE(delegate->window()->isKeyWindow());
    auto* navigation =
        dynamic_cast<platform::NavigationController*>(delegate->window()->rootViewController());
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->topViewController()->title(), "Zavontile");
}

// A name missing from ViewControllerRegistry here would leave the storyboard pointing at a class
// that cannot be made.
TEST(AppDelegate, EveryClassTheStoryboardNamesForAMethodScreenIsRegistered) {
    screens::registerApplicationClasses();
    for (const char* name : {"Zavontile_Quadratic_VC", "Zavontile_Binomial_VC",
                             "Zavontile_Quadratic_Inspection_abc_VC", "Zavontile_Quadratic_Practice_VC",
                             "Zavontile_Quadratic_Inspection_Practice_VC", "UniversalEngineVC"}) {
        EXPECT_TRUE(platform::ViewControllerRegistry::shared().contains(name)) << name;
    }
}

TEST(AppDelegate, ALaunchWithoutItsDelegateClassOrStoryboardSaysWhy) {
    screens::registerApplicationClasses();
    platform::Bundle::setMainBundlePath(std::string(ZAVONTILE_SOURCE_DIR) + "/resources");
    std::string error;
    EXPECT_FALSE(platform::Launcher::launch("NoDelegate", "iPhone", error));
    EXPECT_EQ(error, "no application delegate class named NoDelegate");
    // This path does not exist, so the launch fails with the folder named in the error.
    platform::Bundle::setMainBundlePath("/nonexistent");
    EXPECT_FALSE(platform::Launcher::launch("AppDelegate", "iPhone", error));
    EXPECT_EQ(error, "the resources folder /nonexistent is missing");
    // The path is restored so later tests launch from the real resources.
    platform::Bundle::setMainBundlePath(std::string(ZAVONTILE_SOURCE_DIR) + "/resources");
}

} // namespace
