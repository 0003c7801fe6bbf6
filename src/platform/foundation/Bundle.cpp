/*
 * Finds resource files and reads text values from a JSON information file inside a bundle folder.
 * One process-wide main bundle lives in a function-local static slot. It is created beside the
 * executable on first use, or replaced by setMainBundlePath, which destroys the earlier Bundle and
 * leaves references to it dangling. Each lookup reads the information file afresh through
 * readInfo, so infoDictionaryProblem and objectForInfoDictionaryKey agree on whether it reads.
 */
#include "platform/foundation/Bundle.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

namespace platform {

namespace {

std::unique_ptr<Bundle>& mainBundleSlot() {
    static std::unique_ptr<Bundle> bundle;
    return bundle;
}

} // namespace

Bundle::Bundle(std::filesystem::path resourcePath) : root_(std::move(resourcePath)) {}

Bundle& Bundle::mainBundle() {
    auto& slot = mainBundleSlot();
    if (!slot) {
        // Only a call that finds the slot empty builds the bundle; later calls return the same
        // object.
        slot = std::make_unique<Bundle>(executableDirectory() / "resources");
    }
    return *slot;
}

void Bundle::setMainBundlePath(const std::filesystem::path& resourcePath) {
    mainBundleSlot() = std::make_unique<Bundle>(resourcePath);
}

std::optional<std::filesystem::path> Bundle::urlForResource(const std::string& name,
                                                            const std::string& extension) const {
    // A name with a slash is refused, so lookups stay at the root; "icons/play" gives nothing.
    if (name.empty() || name.find('/') != std::string::npos) {
        return std::nullopt;
    }
    // Name "Main" with extension "storyboard" gives <root>/Main.storyboard; an empty extension
    // gives <root>/Main.
    std::filesystem::path file = root_ / (extension.empty() ? name : name + "." + extension);
    std::error_code error;
    // The error_code overload turns filesystem errors into "not found" instead of throwing;
    // directories give nothing too.
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

namespace {

// The information file as a JSON object, or why it is not one.
std::optional<nlohmann::json> readInfo(const std::filesystem::path& root, std::string& problem) {
    std::error_code error;
    const std::filesystem::path file = root / Bundle::infoFileName;
    // The checks run in order and the first that fails sets the problem text.
    if (!std::filesystem::is_directory(root, error)) {
        problem = "the resources folder " + root.string() + " is missing";
        return std::nullopt;
    }
    if (!std::filesystem::exists(file, error)) {
        problem = "the information file " + file.string() + " is missing";
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in || std::filesystem::is_directory(file, error)) {
        problem = "the information file " + file.string() + " cannot be read";
        return std::nullopt;
    }
    // With exceptions off, malformed JSON yields a discarded value instead of throwing; a valid
    // array or scalar is then rejected by is_object.
    nlohmann::json info = nlohmann::json::parse(in, nullptr, false);
    if (info.is_discarded() || !info.is_object()) {
        problem = "the information file " + file.string() + " is not a JSON object";
        return std::nullopt;
    }
    return info;
}

} // namespace

std::optional<std::string> Bundle::infoDictionaryProblem() const {
    std::string problem;
    if (readInfo(root_, problem)) {
        return std::nullopt;
    }
    return problem;
}

std::optional<std::string> Bundle::objectForInfoDictionaryKey(const std::string& key) const {
    std::string problem;
    std::optional<nlohmann::json> info = readInfo(root_, problem);
    if (!info) {
        return std::nullopt;
    }
    auto found = info->find(key);
    // A number, array or object under the key gives nothing, exactly like a missing key:
    // {"mainStoryboardFile": 3} gives nothing.
    if (found == info->end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::filesystem::path executableDirectory() {
    std::error_code error;
    // On Linux this link names the running executable; when it cannot be read, the working
    // directory stands in.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path();
    }
    return self.parent_path();
}

} // namespace platform
