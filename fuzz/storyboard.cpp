// The storyboard loader on any text: a storyboard it accepts makes every scene it names, and the
// first screen lays out and draws in a window (fixed-metrics text, recording context).

#include "FuzzSupport.h"

#include "platform/graphics/RecordingContext.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::ScopedTextBackend backend(platform::TextBackend::fixedMetrics);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto storyboard = platform::Storyboard::parse(text, error);
    if (!storyboard) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    // Every scene id the text names, the unknown ones included, is asked for.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    FUZZ_CHECK(json.is_object());
    if (auto scenes = json.find("scenes"); scenes != json.end() && scenes->is_array()) {
        for (const auto& scene : *scenes) {
            if (auto id = scene.find("id"); id != scene.end() && id->is_string()) {
                auto controller = storyboard->instantiateViewControllerWithIdentifier(id->get<std::string>());
                FUZZ_CHECK(controller != nullptr);
            }
        }
    }
    FUZZ_CHECK(storyboard->instantiateViewControllerWithIdentifier("\x01 no such scene") == nullptr);
    for (const auto& [scene, className] : storyboard->scenesOfUnregisteredClasses()) {
        FUZZ_CHECK(!scene.empty() && !className.empty());
    }

    platform::Window window;
    window.setRootViewController(storyboard->instantiateInitialViewController());
    window.makeKeyAndVisible();
    window.layoutIfNeeded();
    platform::RecordingContext recording;
    window.drawHierarchy(recording);
    return 0;
}
