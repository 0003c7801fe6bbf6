#include "platform/host/ApplicationMain.h"
#include "screens/AppDelegate.h"
#include "screens/ApplicationClasses.h"

int main(int argc, char** argv) {
    // Our platform has no runtime that knows classes by name: the application names its own.
    screens::registerApplicationClasses();
    auto delegateClassName = platform::ApplicationDelegateRegistry::shared().nameOf<screens::AppDelegate>();
    return platform::applicationMain(argc, argv, std::nullopt, delegateClassName);
}
