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
        slot = std::make_unique<Bundle>(executableDirectory() / "resources");
    }
    return *slot;
}

void Bundle::setMainBundlePath(const std::filesystem::path& resourcePath) {
    mainBundleSlot() = std::make_unique<Bundle>(resourcePath);
}

std::optional<std::filesystem::path> Bundle::urlForResource(const std::string& name,
                                                            const std::string& extension) const {
    if (name.empty() || name.find('/') != std::string::npos) {
        return std::nullopt;
    }
    std::filesystem::path file = root_ / (extension.empty() ? name : name + "." + extension);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> Bundle::objectForInfoDictionaryKey(const std::string& key) const {
    std::ifstream in(root_ / infoFileName);
    if (!in) {
        return std::nullopt;
    }
    nlohmann::json info = nlohmann::json::parse(in, nullptr, false);
    if (info.is_discarded() || !info.is_object()) {
        return std::nullopt;
    }
    auto found = info.find(key);
    if (found == info.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

std::filesystem::path executableDirectory() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::filesystem::current_path();
    }
    return self.parent_path();
}

} // namespace platform
