/*
 * Reads a JSON storyboard into scenes and segues, rejects it when any referenced scene id is
 * unknown, and builds view controllers from its scenes on request. parse fills a shared Data, and
 * make turns one scene into a navigation controller, a menu or a registry-made screen. Each
 * controller gets a segue performer that captures the Data; performing a segue makes the
 * destination scene, lets the source prepare for it, then pushes it onto the source's navigation
 * controller. Because controllers hold shared pointers to the Data, it stays alive after the
 * Storyboard that parsed it is gone.
 */
#include "platform/ui/Storyboard.h"

#include "platform/foundation/Bundle.h"
#include "platform/ui/MenuViewController.h"
#include "platform/ui/NavigationController.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace platform {

namespace {

// A menu row as parsed; destination is a scene id and stays empty for labels.
struct MenuItem {
    bool isButton = false;
    std::string text;
    std::string destination;
};

// Which fields are filled depends on kind: root for "navigation", items for "menu", className for
// "screen".
struct Scene {
    std::string id;
    std::string kind; // "navigation", "menu" or "screen"
    std::string className;
    std::optional<std::string> title;
    std::string root;
    std::vector<MenuItem> items;
};

struct Segue {
    std::string source;
    std::string identifier;
    std::string destination;
};

// A missing key and a value that is not a string both give nullopt, so a wrongly typed field reads
// as absent.
std::optional<std::string> textField(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace

// shared_from_this only works once the Data is owned by a shared_ptr, which parse ensures by
// creating it with make_shared.
struct Storyboard::Data : std::enable_shared_from_this<Storyboard::Data> {
    std::string initialScene;
    std::map<std::string, Scene> scenes;
    std::vector<Segue> segues;
    // Read on every make call, so setRegistry affects controllers made afterwards, including segue
    // destinations.
    const ViewControllerRegistry* registry = &ViewControllerRegistry::shared();

    // Returns nullptr for an unknown id.
    std::unique_ptr<ViewController> make(const std::string& sceneId) {
        auto found = scenes.find(sceneId);
        if (found == scenes.end()) {
            return nullptr;
        }
        const Scene& scene = found->second;
        std::unique_ptr<ViewController> controller;
        if (scene.kind == "navigation") {
            // parse has checked that the root is a known scene that is not itself a navigation
            // scene, so this recursion goes exactly one level deep.
            controller = std::make_unique<NavigationController>(make(scene.root));
        } else if (scene.kind == "menu") {
            std::vector<MenuViewController::Entry> entries;
            for (const auto& item : scene.items) {
                entries.push_back({item.isButton, item.text});
            }
            auto menu = std::make_unique<MenuViewController>(std::move(entries));
            // Screens keep their storyboard alive: a screen can always perform its segues.
            std::shared_ptr<Data> data = shared_from_this();
            // The closure is stored inside this menu, so the raw pointer names the very menu that
            // invokes it.
            MenuViewController* raw = menu.get();
            menu->setChooser([data, raw, sceneId](std::size_t entry, Object* sender) {
                // The items are looked up by scene id at press time; the menu's entries were built
                // one per item in the same order, so the entry index also indexes items.
                const auto& items = data->scenes.at(sceneId).items;
                if (entry < items.size() && items[entry].isButton) {
                    // Menu buttons perform with no identifier, so the source's prepareForSegue
                    // sees a segue without one.
                    data->perform(*raw, std::nullopt, items[entry].destination, sender);
                }
            });
            controller = std::move(menu);
        } else {
            // An unregistered class name still yields a plain ViewController, so the scene shows;
            // scenesOfUnregisteredClasses reports these cases.
            controller = registry->make(scene.className);
            if (!controller) {
                controller = std::make_unique<ViewController>();
            }
        }
        if (scene.title) {
            controller->setTitle(scene.title);
        }
        std::shared_ptr<Data> data = shared_from_this();
        controller->setSeguePerformer(
            [data, sceneId](ViewController& source, const std::string& identifier, Object* sender) {
                // The first segue matching both source scene and identifier wins; false tells the
                // caller no segue was found.
                for (const auto& segue : data->segues) {
                    if (segue.source == sceneId && segue.identifier == identifier) {
                        data->perform(source, identifier, segue.destination, sender);
                        return true;
                    }
                }
                return false;
            });
        return controller;
    }

    void perform(ViewController& source, std::optional<std::string> identifier,
                 const std::string& destinationId, Object* sender) {
        std::unique_ptr<ViewController> destination = make(destinationId);
        if (!destination) {
            return;
        }
        // Built while this function still owns the destination, so prepareForSegue sees it before
        // it is pushed.
        StoryboardSegue segue(std::move(identifier), source, *destination);
        source.prepareForSegue(segue, sender);
        // When the source is not inside a navigation controller, the destination is destroyed at
        // the end of this call, after prepareForSegue has seen it.
        if (auto* navigation = dynamic_cast<NavigationController*>(source.navigationController())) {
            navigation->pushViewController(std::move(destination));
        }
    }
};

std::optional<Storyboard> Storyboard::parse(const std::string& text, std::string& error) {
    // With exceptions disabled, malformed text gives a discarded value instead of throwing, which
    // the next check turns into an error.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the storyboard is not a JSON object";
        return std::nullopt;
    }
    auto data = std::make_shared<Data>();
    auto initial = textField(json, "initialScene");
    if (!initial) {
        error = "the storyboard names no initial scene";
        return std::nullopt;
    }
    data->initialScene = *initial;

    auto scenes = json.find("scenes");
    if (scenes == json.end() || !scenes->is_array()) {
        error = "the storyboard has no list of scenes";
        return std::nullopt;
    }
    for (const auto& entry : *scenes) {
        if (!entry.is_object()) {
            error = "a scene is not an object";
            return std::nullopt;
        }
        Scene scene;
        auto id = textField(entry, "id");
        if (!id || id->empty()) {
            error = "a scene has no id";
            return std::nullopt;
        }
        scene.id = *id;
        // A missing or non-string kind means "screen", which then requires a class.
        scene.kind = textField(entry, "kind").value_or("screen");
        scene.title = textField(entry, "title");
        if (scene.kind == "navigation") {
            scene.root = textField(entry, "root").value_or("");
            if (scene.root.empty()) {
                error = "navigation scene " + scene.id + " has no root";
                return std::nullopt;
            }
        } else if (scene.kind == "menu") {
            // A missing or non-array items field gives an empty menu rather than an error.
            auto items = entry.find("items");
            if (items != entry.end() && items->is_array()) {
                for (const auto& item : *items) {
                    MenuItem menuItem;
                    // An item carrying both fields counts as a label; a non-object item matches
                    // neither branch and is rejected.
                    if (auto label = item.is_object() ? textField(item, "label") : std::nullopt) {
                        menuItem.text = *label;
                    } else if (auto button = item.is_object() ? textField(item, "button") : std::nullopt) {
                        menuItem.isButton = true;
                        menuItem.text = *button;
                        // A button without a destination keeps an empty id, which the known-id
                        // check below rejects.
                        menuItem.destination = textField(item, "destination").value_or("");
                    } else {
                        error =
                            "menu scene " + scene.id + " has an item that is neither a label nor a button";
                        return std::nullopt;
                    }
                    scene.items.push_back(menuItem);
                }
            }
        } else if (scene.kind == "screen") {
            auto className = textField(entry, "class");
            if (!className || className->empty()) {
                error = "scene " + scene.id + " names no class";
                return std::nullopt;
            }
            scene.className = *className;
        } else {
            error = "scene " + scene.id + " is of unknown kind " + scene.kind;
            return std::nullopt;
        }
        // emplace keeps the first scene with a given id, so a second one is reported rather than
        // overwriting it.
        if (!data->scenes.emplace(scene.id, scene).second) {
            error = "two scenes have the id " + scene.id;
            return std::nullopt;
        }
    }

    auto segues = json.find("segues");
    // The segues key is optional; without it the storyboard simply has none.
    if (segues != json.end()) {
        if (!segues->is_array()) {
            error = "the segues are not a list";
            return std::nullopt;
        }
        for (const auto& entry : *segues) {
            Segue segue;
            auto source = entry.is_object() ? textField(entry, "source") : std::nullopt;
            auto identifier = entry.is_object() ? textField(entry, "identifier") : std::nullopt;
            auto destination = entry.is_object() ? textField(entry, "destination") : std::nullopt;
            // Empty source or destination strings pass here but fail the known-scene check after
            // all entries are read.
            if (!source || !identifier || identifier->empty() || !destination) {
                error = "a segue needs a source, an identifier and a destination";
                return std::nullopt;
            }
            auto kind = textField(entry, "kind").value_or("show");
            if (kind != "show") {
                error = "segue " + *identifier + " is of unknown kind " + kind;
                return std::nullopt;
            }
            data->segues.push_back({*source, *identifier, *destination});
        }
    }

    // Every id named must be a scene.
    auto known = [&](const std::string& id) { return data->scenes.count(id) != 0; };
    // Ids are checked only after every scene is read, so a scene may refer to one listed after it.
    if (!known(data->initialScene)) {
        error = "the initial scene " + data->initialScene + " does not exist";
        return std::nullopt;
    }
    for (const auto& [id, scene] : data->scenes) {
        if (scene.kind == "navigation" && (!known(scene.root) || scene.root == id)) {
            error = "navigation scene " + id + " has an unknown root " + scene.root;
            return std::nullopt;
        }
        // A stack inside a stack could name itself again and never end.
        if (scene.kind == "navigation" && data->scenes.at(scene.root).kind == "navigation") {
            error = "navigation scene " + id + " has another navigation scene as its root";
            return std::nullopt;
        }
        for (const auto& item : scene.items) {
            if (item.isButton && !known(item.destination)) {
                error = "menu button \"" + item.text + "\" leads to an unknown scene " + item.destination;
                return std::nullopt;
            }
        }
    }
    for (const auto& segue : data->segues) {
        if (!known(segue.source) || !known(segue.destination)) {
            error = "segue " + segue.identifier + " joins an unknown scene";
            return std::nullopt;
        }
    }
    return Storyboard(std::move(data));
}

std::optional<Storyboard> Storyboard::load(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // parse's message gets the path in front, so a bad file yields "<path>: a scene has no id" and
    // the like.
    auto storyboard = parse(text.str(), error);
    if (!storyboard) {
        error = path.string() + ": " + error;
    }
    return storyboard;
}

std::optional<Storyboard> Storyboard::mainStoryboard(std::string& error) {
    const Bundle& bundle = Bundle::mainBundle();
    // A problem with the information file is reported as it is, before any key is looked up.
    if (auto problem = bundle.infoDictionaryProblem()) {
        error = *problem;
        return std::nullopt;
    }
    auto name = bundle.objectForInfoDictionaryKey(Bundle::mainStoryboardKey);
    if (!name) {
        error = "the information file " + (bundle.resourcePath() / Bundle::infoFileName).string() +
                " names no main storyboard";
        return std::nullopt;
    }
    auto path = bundle.urlForResource(*name, "json");
    if (!path) {
        error = "the main storyboard " + *name + ".json is not in " + bundle.resourcePath().string();
        return std::nullopt;
    }
    return load(*path, error);
}

// Every call builds a fresh controller tree; nothing is cached between calls.
std::unique_ptr<ViewController> Storyboard::instantiateInitialViewController() const {
    return data_->make(data_->initialScene);
}

std::unique_ptr<ViewController>
Storyboard::instantiateViewControllerWithIdentifier(const std::string& sceneId) const {
    return data_->make(sceneId);
}

std::vector<std::pair<std::string, std::string>> Storyboard::scenesOfUnregisteredClasses() const {
    std::vector<std::pair<std::string, std::string>> result;
    for (const auto& [id, scene] : data_->scenes) {
        // Only "screen" scenes consult the registry; menus and navigation scenes never do.
        if (scene.kind == "screen" && !data_->registry->contains(scene.className)) {
            result.emplace_back(id, scene.className);
        }
    }
    return result;
}

void Storyboard::setRegistry(const ViewControllerRegistry& registry) {
    // The Data is shared with controllers made earlier, so their later segues also make
    // destinations through the new registry.
    data_->registry = &registry;
}

} // namespace platform
