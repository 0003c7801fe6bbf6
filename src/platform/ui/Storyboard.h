#pragma once

#include "platform/foundation/ClassRegistry.h"
#include "platform/ui/ViewController.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The registry of screen classes that storyboard scenes name.
using ViewControllerRegistry = ClassRegistry<ViewController>;

// The application's screens and the ways between them, read from a JSON resource:
//
//   { "initialScene": "<id>",
//     "scenes": [ { "id": "<id>", "kind": "navigation", "root": "<id>" },
//                 { "id": "<id>", "kind": "menu", "title": "...",
//                   "items": [ { "label": "..." }, { "button": "...", "destination": "<id>" } ] },
//                 { "id": "<id>", "class": "<registered class>", "title": "..." } ],
//     "segues": [ { "source": "<id>", "identifier": "...", "destination": "<id>", "kind": "show" } ] }
//
// Every scene is made afresh each time it is reached, through the registry of classes by
// name; a class that nobody registered shows as a plain screen with the scene's title. A
// segue is performed by its identifier from its source scene: the destination is made, the
// source's prepareForSegue runs, and the destination is pushed on the source's navigation
// controller. A menu button performs a segue without identifier in the same way.
class Storyboard {
public:
    // Reads and checks a storyboard; nothing (and a message in `error`) when the text is not
    // one: unknown scene ids, duplicate ids, a missing initial scene, a navigation scene
    // without a root, or a segue without identifier.
    static std::optional<Storyboard> parse(const std::string& text, std::string& error);
    static std::optional<Storyboard> load(const std::filesystem::path& path, std::string& error);

    // The storyboard of the main bundle, named by the information file; nothing (and a
    // message) when it cannot be found or read.
    static std::optional<Storyboard> mainStoryboard(std::string& error);

    // The first screen, ready to be shown in a window.
    std::unique_ptr<ViewController> instantiateInitialViewController() const;
    // The scene with that id; nullptr when there is none.
    std::unique_ptr<ViewController> instantiateViewControllerWithIdentifier(const std::string& sceneId) const;

    // The scenes (id, class name) whose class the registry cannot make: each shows as a plain
    // screen with its title, which a host says once at start.
    std::vector<std::pair<std::string, std::string>> scenesOfUnregisteredClasses() const;

    // Screen classes come from here (the shared registry unless a test gives another).
    void setRegistry(const ViewControllerRegistry& registry);

    struct Data;

private:
    explicit Storyboard(std::shared_ptr<Data> data) : data_(std::move(data)) {}
    std::shared_ptr<Data> data_;
};

} // namespace platform
