// What the code relies on of the main storyboard resource.

#include "platform/ui/Storyboard.h"
#include "screens/ApplicationClasses.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// Parses the resource from the source tree; nlohmann throws if the file is missing or is not valid
// JSON, which fails the test.
nlohmann::json mainStoryboard() {
    std::ifstream in(std::string(ZAVONTILE_SOURCE_DIR) + "/resources/Main.storyboard.json");
    return nlohmann::json::parse(in);
}

// Each method screen class must be the source of exactly one segue, with its own identifier and a
// scene of class UniversalEngineVC as its destination.
TEST(MainStoryboard, EachMethodScreenHasItsSegueStraightToAStepsScene) {
    const std::map<std::string, std::string> segues{
        {"Zavontile_Quadratic_VC", "Zavontile_Quadratic_Segue"},
        {"Zavontile_Binomial_VC", "Zavontile_Binomial_Segue"},
        {"Zavontile_Quadratic_Inspection_abc_VC", "Zavontile_Quadratic_Inspection_abc_Segue"},
        {"Zavontile_Quadratic_Practice_VC", "Zavontile_Quadratic_Practice_Segue"},
        {"Zavontile_Quadratic_Inspection_Practice_VC", "Zavontile_Quadratic_Inspection_Practice_Segue"},
    };
    const nlohmann::json storyboard = mainStoryboard();
    std::map<std::string, std::string> classOf;
    for (const auto& scene : storyboard["scenes"]) {
        // Maps scene id to class, with "" for a scene without one; later lookups with operator[]
        // also give "" for ids that name no scene.
        classOf[scene["id"]] = scene.value("class", "");
    }
    for (const auto& [screen, identifier] : segues) {
        SCOPED_TRACE(screen);
        int found = 0;
        for (const auto& segue : storyboard["segues"]) {
            if (classOf[segue["source"]] == screen) {
                ++found;
                EXPECT_EQ(segue["identifier"], identifier);
                EXPECT_EQ(classOf[segue["destination"]], "UniversalEngineVC");
            }
        }
        EXPECT_EQ(found, 1);
    }
}

TEST(MainStoryboard, TheMenuReachesEveryScreenAndEveryClassIsRegistered) {
    // Fills the shared registry that the last loop checks.
    screens::registerApplicationClasses();
    const nlohmann::json storyboard = mainStoryboard();
    std::string error;
    // The platform loader must accept the same document that the JSON checks below read.
    ASSERT_TRUE(platform::Storyboard::parse(storyboard.dump(), error)) << error;

    std::map<std::string, std::string> classOf;
    for (const auto& scene : storyboard["scenes"]) {
        classOf[scene["id"]] = scene.value("class", "");
    }
    std::set<std::string> reached;
    for (const auto& scene : storyboard["scenes"]) {
        // Only items of menu scenes that have a destination count as reached.
        if (scene.value("kind", "") == "menu") {
            for (const auto& item : scene["items"]) {
                if (item.contains("destination")) {
                    reached.insert(classOf[item["destination"]]);
                }
            }
        }
    }
    const std::set<std::string> screens{
        "Zavontile_Quadratic_VC",
        "Zavontile_Binomial_VC",
        "Zavontile_Quadratic_Inspection_abc_VC",
        "Zavontile_Quadratic_Practice_VC",
        "Zavontile_Quadratic_Inspection_Practice_VC",
        "Quadratic_Binomial_ac_Guide_VC",
        "Quadratic_Binomial_ab_Guide_VC",
        "Quadratic_Trinomial_abc_Box_Guide_VC",
        "Quadratic_Trinomial_abc_Guess_And_Check_Guide_VC",
        "Quadratic_Trinomial_abc_Inspection_Guide_VC",
        "Linear_Binomial_ab_Guide_VC",
        "Quadratic_Trinomial_abc_Grouping_Guide_VC",
    };
    // Set equality: a screen the menu misses fails this check, and so does an extra class
    // reachable from the menu.
    EXPECT_EQ(reached, screens);
    for (const auto& [id, className] : classOf) {
        if (!className.empty()) {
            // Scenes without a class are skipped; any scene with a class must have that class
            // registered.
            EXPECT_TRUE(platform::ViewControllerRegistry::shared().contains(className)) << className;
        }
    }
}

} // namespace
