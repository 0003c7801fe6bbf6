#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The application's bundle: the folder of resources that the build installs beside the
// executable (<executable dir>/resources), with the information file Info.json at its root.
class Bundle {
public:
    explicit Bundle(std::filesystem::path resourcePath);

    // The bundle of the running program. Its folder is found beside the executable the
    // first time it is asked for, unless a test or a host has set it before.
    static Bundle& mainBundle();
    static void setMainBundlePath(const std::filesystem::path& resourcePath);

    const std::filesystem::path& resourcePath() const { return root_; }

    // The file <name>.<extension> at the root of the bundle, or nothing when there is none.
    // An empty extension looks for <name> itself.
    std::optional<std::filesystem::path> urlForResource(const std::string& name,
                                                        const std::string& extension) const;

    // A text value of the information file; nothing when the file, the key or a text value
    // is missing or the file cannot be read.
    std::optional<std::string> objectForInfoDictionaryKey(const std::string& key) const;

    // Why the information file cannot be read, naming the folder or file at fault: the
    // resources folder is missing, the file is missing or unreadable, or it is not a JSON
    // object. Nothing when it reads.
    std::optional<std::string> infoDictionaryProblem() const;

    // The key of the information file that names the main storyboard (without its extension).
    static constexpr const char* mainStoryboardKey = "mainStoryboardFile";
    static constexpr const char* infoFileName = "Info.json";

private:
    std::filesystem::path root_;
};

// The folder holding the running executable.
std::filesystem::path executableDirectory();

} // namespace platform
