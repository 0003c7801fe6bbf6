// The application program itself, run as a user runs it: headless, and in a window on a
// virtual display.

#include <cairo.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

const std::string program = std::string(ZAVONTILE_BINARY_DIR) + "/src/screens/zavontile";

struct ProcessRun {
    int status = -1;
    std::string output;
};

// Runs a shell command, standard error joined to standard output.
ProcessRun run(const std::string& command) {
    ProcessRun result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
        result.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The number of different colours in a PNG file; 0 when it cannot be read.
std::size_t colourCount(const fs::path& png) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    std::set<std::uint32_t> colours;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        for (int y = 0; y < cairo_image_surface_get_height(image); y += 2) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < cairo_image_surface_get_width(image); x += 2) {
                colours.insert(row[x] & 0x00FFFFFFu);
            }
        }
    }
    cairo_surface_destroy(image);
    return colours.size();
}

class ApplicationProcess : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("zavontile_app_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(fs::exists(program)) << program;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A learner's session from the menu to the steps of 2x² − 7x + 3 by grouping.
    fs::path writeSession() {
        fs::path script = dir_ / "session.txt";
        std::ofstream(script)
            << "# from the menu to the steps\n"
               "tap \"Trinomial ax² + bx + c\"\n"
               "tap \"2\"\ntap \"P1026\"\ntap \"7\"\ntap \"+/-\"\ntap \"P1027\"\ntap \"3\"\n"
               "tap \" group \"\n"
               "screenshot "
            << (dir_ / "pad.png").string()
            << "\n"
               "tap \"🤔\"\n"
               "texts\n"
               "screenshot "
            << (dir_ / "steps.png").string() << "\n";
        return script;
    }

    // The session reached the steps of its trinomial and both screenshots show a drawn screen.
    void expectTheSessionPlayed(const ProcessRun& result) {
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find("screen: Steps\nstep 1 of 7\ntitle: 🤔\n  2x² − 7x + 3\n"),
                  std::string::npos)
            << result.output;
        EXPECT_GT(colourCount(dir_ / "pad.png"), 8u);
        EXPECT_GT(colourCount(dir_ / "steps.png"), 8u);
    }

    fs::path dir_;
};

TEST_F(ApplicationProcess, PlaysASessionHeadless) {
    ProcessRun result = run("'" + program + "' --headless '" + writeSession().string() + "'");
    expectTheSessionPlayed(result);
}

TEST_F(ApplicationProcess, PlaysTheSameSessionInAWindowOnAVirtualDisplay) {
    if (run("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    // SDL and the X libraries keep caches for the life of the process: leaks are not looked
    // for in this child (the headless run above looks for ours).
    ProcessRun result = run("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x1024x24' '" +
                            program + "' --script '" + writeSession().string() + "'");
    if (result.status != 0 && result.output.find("xvfb-run: error") != std::string::npos) {
        GTEST_SKIP() << "Xvfb cannot start here: " << result.output;
    }
    // The screenshots are read back from the window, so they show what SDL put on the display.
    expectTheSessionPlayed(result);
}

TEST_F(ApplicationProcess, WithoutADisplaySaysSoAndShowsTheHeadlessCommand) {
    ProcessRun result = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + program + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("no display"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("--headless session.txt"), std::string::npos) << result.output;
}

TEST_F(ApplicationProcess, TheHelpAndTheSessionScriptListEveryStep) {
    ProcessRun help = run("'" + program + "' --help");
    EXPECT_EQ(help.status, 0);
    std::ifstream sessionFile(fs::path(ZAVONTILE_SOURCE_DIR) / "scripts" / "session.txt");
    std::string header;
    for (std::string line; std::getline(sessionFile, line) && line.starts_with("#");) {
        header += line + "\n";
    }
    for (const char* step : {"device iPhone|iPad", "tap \"title\" [n]", "tap x y", "back",
                             "key left|right|up|down", "drag x1 y1 x2 y2", "screenshot file.png", "texts"}) {
        EXPECT_NE(help.output.find(step), std::string::npos) << step << "\n" << help.output;
        EXPECT_NE(header.find(step), std::string::npos) << step << "\n" << header;
    }
}

TEST_F(ApplicationProcess, RefusesABadCommandLineOrScript) {
    fs::path bad = dir_ / "bad.txt";
    std::ofstream(bad) << "texts\nfly away\n";
    fs::path missing = dir_ / "missing.txt";
    std::ofstream(missing) << "tap \"No such button\"\n";
    const std::pair<std::string, std::pair<int, std::string>> cases[] = {
        {"--frobnicate", {2, "usage:"}},
        {"--device Android", {2, "unknown device Android"}},
        {"--headless", {2, "usage:"}},
        {"--headless '" + (dir_ / "none.txt").string() + "'", {2, "cannot read"}},
        {"--headless '" + bad.string() + "'", {2, "line 2: unknown step"}},
        {"--headless '" + missing.string() + "'",
         {1, "line 1: nothing titled \"No such button\" on the screen"}},
        {"--help", {0, "--headless"}},
    };
    for (const auto& [arguments, expected] : cases) {
        ProcessRun result = run("'" + program + "' " + arguments);
        EXPECT_EQ(result.status, expected.first) << arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(expected.second), std::string::npos) << arguments << "\n"
                                                                          << result.output;
    }
}

} // namespace
