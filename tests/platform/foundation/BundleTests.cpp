/*
 * Tests platform::Bundle, which serves files from one resources folder and reads string values
 * from an Info.json in it. Each test gets a fresh temporary folder and writes its files there
 * before building the Bundle. The cases cover lookup by name and extension, the text of each
 * reason the information file cannot be read, and pointing the process-wide main bundle at another
 * folder.
 */
#include "platform/foundation/Bundle.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace fs = std::filesystem;

// Fixture that gives each test its own empty folder and a helper to write files into it.
class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and the test name make the folder name distinct per test and per run.
        // Removing it first clears anything left behind by an earlier run.
        root_ = fs::temp_directory_path() /
                ("zavontile_bundle_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }
    // The stream is a temporary, so the file is closed and written by the end of the statement,
    // before the Bundle reads it.
    void write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }

    fs::path root_;
};

// The name and extension are joined with a dot. An empty extension uses the name as given. The
// extension must match in case, a folder with a matching name is not found, and an empty name or a
// name that steps out of the folder gives no result.
TEST_F(BundleTest, FindsResourcesByNameAndExtensionOnly) {
    write("Guide.pdf", "%PDF");
    write("Main.storyboard.json", "{}");
    fs::create_directories(root_ / "Folder.pdf");
    platform::Bundle bundle(root_);

    EXPECT_EQ(bundle.urlForResource("Guide", "pdf"), root_ / "Guide.pdf");
    EXPECT_EQ(bundle.urlForResource("Main.storyboard", "json"), root_ / "Main.storyboard.json");
    EXPECT_EQ(bundle.urlForResource("Main.storyboard.json", ""), root_ / "Main.storyboard.json");
    EXPECT_FALSE(bundle.urlForResource("Guide", "PDF"));
    EXPECT_FALSE(bundle.urlForResource("Missing", "pdf"));
    EXPECT_FALSE(bundle.urlForResource("Folder", "pdf")) << "a folder is not a resource file";
    EXPECT_FALSE(bundle.urlForResource("", "pdf"));
    EXPECT_FALSE(bundle.urlForResource("../Guide", "pdf")) << "lookups stay inside the bundle";
}

// Only string values are returned. The number under "count" gives nothing, just like a missing
// key.
TEST_F(BundleTest, ReadsTextValuesOfTheInformationFile) {
    write("Info.json", R"({"mainStoryboardFile": "Main", "count": 3})");
    platform::Bundle bundle(root_);

    EXPECT_EQ(bundle.objectForInfoDictionaryKey(platform::Bundle::mainStoryboardKey), "Main");
    EXPECT_FALSE(bundle.objectForInfoDictionaryKey("count")) << "not a text";
    EXPECT_FALSE(bundle.objectForInfoDictionaryKey("absent"));
}

// Each way the information file can fail to read is said in its own words, naming the file or
// folder at fault.
TEST_F(BundleTest, SaysWhyTheInformationFileCannotBeRead) {
    // Expected messages embed this full path, so it is worked out once before the cases run.
    const std::string info = (root_ / "Info.json").string();
    struct Case {
        std::function<void()> make;
        std::optional<std::string> problem;
    };
    // An empty object is no problem at all. A folder named Info.json counts as unreadable rather
    // than missing. Truncated JSON and a JSON array get the same message. Removing the whole
    // folder is reported against the folder, not the file.
    const Case cases[] = {
        {[&] { write("Info.json", R"({"mainStoryboardFile": "Main"})"); }, std::nullopt},
        {[&] { write("Info.json", "{}"); }, std::nullopt},
        {[] {}, "the information file " + info + " is missing"},
        {[&] { fs::create_directories(root_ / "Info.json"); },
         "the information file " + info + " cannot be read"},
        {[&] { write("Info.json", R"({"mainStoryboardFile": )"); },
         "the information file " + info + " is not a JSON object"},
        {[&] { write("Info.json", "[1, 2]"); }, "the information file " + info + " is not a JSON object"},
        {[&] { fs::remove_all(root_); }, "the resources folder " + root_.string() + " is missing"},
    };
    // Each case starts from an empty folder, so files left by one case cannot affect the next.
    for (const auto& c : cases) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        c.make();
        EXPECT_EQ(platform::Bundle(root_).infoDictionaryProblem(), c.problem);
    }
}

// A missing file, a truncated one and an array all answer the storyboard key with nothing. None of
// them raises an error.
TEST_F(BundleTest, AMissingOrBrokenInformationFileAnswersNothing) {
    platform::Bundle bundle(root_);
    EXPECT_FALSE(bundle.objectForInfoDictionaryKey(platform::Bundle::mainStoryboardKey));

    write("Info.json", R"({"mainStoryboardFile": )");
    EXPECT_FALSE(bundle.objectForInfoDictionaryKey(platform::Bundle::mainStoryboardKey));

    write("Info.json", R"(["mainStoryboardFile"])");
    EXPECT_FALSE(bundle.objectForInfoDictionaryKey(platform::Bundle::mainStoryboardKey));
}

// Sets the main bundle for the whole process, and nothing here resets it afterwards.
TEST_F(BundleTest, TheMainBundleCanBePointedElsewhere) {
    write("Info.json", R"({"mainStoryboardFile": "Other"})");
    platform::Bundle::setMainBundlePath(root_);
    EXPECT_EQ(platform::Bundle::mainBundle().resourcePath(), root_);
    EXPECT_EQ(platform::Bundle::mainBundle().objectForInfoDictionaryKey("mainStoryboardFile"), "Other");
}

// Passes only when the test binary is named platform_foundation_tests, since the check looks for
// that file in the directory returned.
TEST(ExecutableDirectory, IsTheFolderOfThisTestProgram) {
    fs::path dir = platform::executableDirectory();
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::exists(dir / "platform_foundation_tests"));
}

} // namespace
