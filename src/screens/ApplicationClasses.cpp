/*
 * Registers the application delegate, the screens and a text describer with the platform's shared
 * registries, each class under a string naming it. The one function guards itself with a static
 * flag, so later calls do nothing.
 */
#include "screens/ApplicationClasses.h"

#include "engine/UniversalEngineVC.h"
#include "platform/host/ScreenTexts.h"
#include "platform/ui/Application.h"
#include "platform/ui/Storyboard.h"
#include "screens/AppDelegate.h"
#include "screens/GuideScreens.h"
#include "screens/StepsText.h"
#include "screens/Zavontile_Binomial_VC.h"
#include "screens/Zavontile_Quadratic_Inspection_Practice_VC.h"
#include "screens/Zavontile_Quadratic_Inspection_abc_VC.h"
#include "screens/Zavontile_Quadratic_Practice_VC.h"
#include "screens/Zavontile_Quadratic_VC.h"

namespace screens {

void registerApplicationClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before anything is registered, so a repeat call returns at once and registers nothing
    // twice.
    registered = true;

    platform::ApplicationDelegateRegistry::shared().registerClass<AppDelegate>("AppDelegate");

    auto& screens = platform::ViewControllerRegistry::shared();
    // Each screen's string is its own class name, spelled in full.
    screens.registerClass<Zavontile_Quadratic_VC>("Zavontile_Quadratic_VC");
    screens.registerClass<Zavontile_Binomial_VC>("Zavontile_Binomial_VC");
    screens.registerClass<Zavontile_Quadratic_Inspection_abc_VC>("Zavontile_Quadratic_Inspection_abc_VC");
    screens.registerClass<Zavontile_Quadratic_Practice_VC>("Zavontile_Quadratic_Practice_VC");
    screens.registerClass<Zavontile_Quadratic_Inspection_Practice_VC>(
        "Zavontile_Quadratic_Inspection_Practice_VC");
    screens.registerClass<engine::UniversalEngineVC>("UniversalEngineVC");
    registerGuideScreens(screens);

    // Answers only for a UniversalEngineView, with the texts its steps show; any other view gets
    // std::nullopt.
    platform::registerTextDescriber([](platform::View& view) -> std::optional<std::vector<std::string>> {
        if (auto* steps = dynamic_cast<engine::UniversalEngineView*>(&view)) {
            return stepsViewTexts(*steps);
        }
        return std::nullopt;
    });
}

} // namespace screens
