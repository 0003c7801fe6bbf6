/*
 * Defines the seven guide screens as GuideScreen subclasses that differ only in their PDF name and
 * chapter pages. It registers them by class name so that storyboard scenes can create them.
 * Registering also installs the text describer that lets the hosts read a PDF viewer, once per
 * process.
 */
#include "screens/GuideScreens.h"

#include "platform/host/ScreenTexts.h"

namespace screens {

namespace {

// Every guide's intro starts on page 0, and only the technique and examples pages vary:
// chapters(5, 10) gives intro 0, technique 5 and examples 10, in button order.
std::vector<GuideScreen::TitleAndPage> chapters(std::int64_t technique, std::int64_t examples) {
    return {{introTitle, 0}, {techniqueTitle, technique}, {examplesTitle, examples}};
}

} // namespace

Quadratic_Binomial_ac_Guide_VC::Quadratic_Binomial_ac_Guide_VC()
    : GuideScreen("Quadratic_Binomial_ac_Guide", chapters(4, 7)) {}

Quadratic_Binomial_ab_Guide_VC::Quadratic_Binomial_ab_Guide_VC()
    : GuideScreen("Quadratic_Binomial_ab_Guide", chapters(4, 7)) {}

Quadratic_Trinomial_abc_Box_Guide_VC::Quadratic_Trinomial_abc_Box_Guide_VC()
    : GuideScreen("Quadratic_Trinomial_abc_Box_Guide", chapters(5, 9)) {}

Quadratic_Trinomial_abc_Guess_And_Check_Guide_VC::Quadratic_Trinomial_abc_Guess_And_Check_Guide_VC()
    : GuideScreen("Quadratic_Trinomial_abc_Guess_And_Check_Guide", chapters(5, 9)) {}

Quadratic_Trinomial_abc_Inspection_Guide_VC::Quadratic_Trinomial_abc_Inspection_Guide_VC()
    : GuideScreen("Quadratic_Trinomial_abc_Inspection_Guide", chapters(5, 10)) {}

Linear_Binomial_ab_Guide_VC::Linear_Binomial_ab_Guide_VC()
    : GuideScreen("Linear_Binomial_ab_Guide", chapters(4, 7)) {}

Quadratic_Trinomial_abc_Grouping_Guide_VC::Quadratic_Trinomial_abc_Grouping_Guide_VC()
    : GuideScreen("Quadratic_Trinomial_abc_Grouping_Guide", chapters(5, 9)) {}

void registerGuideScreens(platform::ViewControllerRegistry& registry) {
    registry.registerClass<Quadratic_Binomial_ac_Guide_VC>("Quadratic_Binomial_ac_Guide_VC");
    registry.registerClass<Quadratic_Binomial_ab_Guide_VC>("Quadratic_Binomial_ab_Guide_VC");
    registry.registerClass<Quadratic_Trinomial_abc_Box_Guide_VC>("Quadratic_Trinomial_abc_Box_Guide_VC");
    registry.registerClass<Quadratic_Trinomial_abc_Guess_And_Check_Guide_VC>(
        "Quadratic_Trinomial_abc_Guess_And_Check_Guide_VC");
    registry.registerClass<Quadratic_Trinomial_abc_Inspection_Guide_VC>(
        "Quadratic_Trinomial_abc_Inspection_Guide_VC");
    registry.registerClass<Linear_Binomial_ab_Guide_VC>("Linear_Binomial_ab_Guide_VC");
    registry.registerClass<Quadratic_Trinomial_abc_Grouping_Guide_VC>(
        "Quadratic_Trinomial_abc_Grouping_Guide_VC");

    // The static flag stops a second call from installing the describer again, while the class
    // registrations above run on every call.
    static bool describerRegistered = false;
    if (!describerRegistered) {
        describerRegistered = true;
        platform::registerTextDescriber(platform::PDFView::describe);
    }
}

} // namespace screens
