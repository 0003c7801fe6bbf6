// The application program itself, run as a user runs it: headless, and in a window on a
// virtual display.

#include <cairo.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// The built program under the build tree; SetUp ends each test before its body when the file is
// not there.
const std::string program = std::string(ZAVONTILE_BINARY_DIR) + "/src/screens/zavontile";

// Exit code and combined output of one shell command; status stays -1 when popen fails or when the
// child did not exit normally, for example when a signal killed it.
struct ProcessRun {
    int status = -1;
    std::string output;
};

// Runs a shell command, standard error joined to standard output.
ProcessRun run(const std::string& command) {
    ProcessRun result;
    // Appending 2>&1 in the shell folds the program's error messages into output, which every test
    // searches for its messages.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[4096];
    // Reads in chunks until fread returns 0 at the end of the stream; exactly n bytes are
    // appended, so output may hold any bytes, NUL included.
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) {
        result.output.append(buffer, n);
    }
    // pclose waits for the shell and returns a wait status, not an exit code; WEXITSTATUS is read
    // only when WIFEXITED says the child exited normally.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The number of different colours in a PNG file; 0 when it cannot be read.
std::size_t colourCount(const fs::path& png) {
    // A missing or unreadable file gives a surface in an error state, not null, so the status is
    // checked and the surface is still destroyed below.
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    std::set<std::uint32_t> colours;
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
        // cairo requires a flush before its pixel memory is read directly.
        cairo_surface_flush(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        // Only every second row and column is sampled, so a 1024 × 1024 shot puts at most 512 ×
        // 512 pixels into the set.
        for (int y = 0; y < cairo_image_surface_get_height(image); y += 2) {
            // stride is the byte length of a row and may exceed width × 4, so each row is found
            // from it rather than from the width.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < cairo_image_surface_get_width(image); x += 2) {
                // Each pixel is a 32-bit word with alpha in the top byte; masking that byte off
                // counts colours by red, green and blue alone.
                colours.insert(row[x] & 0x00FFFFFFu);
            }
        }
    }
    cairo_surface_destroy(image);
    return colours.size();
}

// Fixture that gives each test an empty temporary folder for its scripts and screenshots and
// removes it afterwards.
class ApplicationProcess : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name make the folder unique per process and test, so parallel
        // runs of the suite do not share files.
        dir_ = fs::temp_directory_path() / ("zavontile_app_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run with the same pid and name before the folder is
        // made again.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // An ASSERT in SetUp stops the test before its body when the program is missing and prints
        // the path it looked for.
        ASSERT_TRUE(fs::exists(program)) << program;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A learner's session from the menu to the steps of 2x² − 7x + 3 by grouping.
    fs::path writeSession() {
        fs::path script = dir_ / "session.txt";
        // Values are entered as 2, then P1026 7 +/- for −7, then P1027 3, matching 2x² − 7x + 3;
        // the pad shot is taken before 🤔 and the steps shot after texts, so the two files show
        // different screens.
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
        // The searched block is what the texts step prints: it shows the 🤔 tap opened the Steps
        // screen on the first of seven steps, titled with this trinomial.
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find("screen: Steps\nstep 1 of 7\ntitle: 🤔\n  2x² − 7x + 3\n"),
                  std::string::npos)
            << result.output;
        // More than 8 distinct sampled colours counts as a drawn screen; a single-colour image
        // gives 1 and an unreadable file 0.
        EXPECT_GT(colourCount(dir_ / "pad.png"), 8u);
        EXPECT_GT(colourCount(dir_ / "steps.png"), 8u);
    }

    // Set in SetUp and removed in TearDown.
    fs::path dir_;
};

TEST_F(ApplicationProcess, PlaysASessionHeadless) {
    // Program and script paths sit in single quotes so a temporary path with spaces reaches the
    // program as one argument.
    ProcessRun result = run("'" + program + "' --headless '" + writeSession().string() + "'");
    expectTheSessionPlayed(result);
}

TEST_F(ApplicationProcess, PlaysTheSameSessionInAWindowOnAVirtualDisplay) {
    // command -v exits non-zero when xvfb-run is not on PATH, so the test is skipped rather than
    // failed.
    if (run("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    // SDL and the X libraries keep caches for the life of the process: leaks are not looked
    // for in this child (the headless run above looks for ours).
    ProcessRun result = run("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x1024x24' '" +
                            program + "' --script '" + writeSession().string() + "'");
    // xvfb-run -a above picks a free display number and -s gives the server a 1024 × 1024 screen
    // at 24 bits; an error that xvfb-run itself reports means the virtual display could not start,
    // so the test skips, while any other non-zero status is left to the checks.
    if (result.status != 0 && result.output.find("xvfb-run: error") != std::string::npos) {
        GTEST_SKIP() << "Xvfb cannot start here: " << result.output;
    }
    // The screenshots are read back from the window, so they show what SDL put on the display.
    expectTheSessionPlayed(result);
}

// The iPad's 820 × 1180 points do not fit a 1920 × 1080 display: the window shows them at 1080 / 1180
// pixels a point, whole, and a tap at a point reaches the button drawn there. The window's own events
// carry the tap, in pixels: "Guide: ax² + bx" stands at y = 638 points, 584 pixels, where at one pixel
// a point "Guide: ax² + b" would be.
TEST_F(ApplicationProcess, TheIPadWindowFitsAFullHdDisplayAndTapsFollowItsScale) {
    if (run("command -v xvfb-run").status != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    // The script switches to the iPad profile, saves the menu as drawn, taps at 410, 638 in points
    // and prints the texts of the screen the tap opened.
    const fs::path script = dir_ / "ipad.txt";
    std::ofstream(script) << "device iPad\nscreenshot " << (dir_ / "menu.png").string()
                          << "\ntap 410 638\ntexts\n";
    // A 1920 × 1080 screen is too short for the iPad's 1180 points, so the window has to scale.
    ProcessRun result = run("ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1920x1080x24' '" +
                            program + "' --script '" + script.string() + "'");
    if (result.status != 0 && result.output.find("xvfb-run: error") != std::string::npos) {
        GTEST_SKIP() << "Xvfb cannot start here: " << result.output;
    }
    EXPECT_EQ(result.status, 0) << result.output;
    // The newline after the title makes the match exact, so a longer title beginning with "ax² +
    // bx" would not pass.
    EXPECT_NE(result.output.find("screen: ax² + bx\n"), std::string::npos) << result.output;
    cairo_surface_t* menu = cairo_image_surface_create_from_png((dir_ / "menu.png").c_str());
    // 820 × 1080 / 1180 ≈ 750.5, and 750 is that width in whole pixels; the height 1180 × 1080 /
    // 1180 is exactly 1080, the display's full height.
    EXPECT_EQ(cairo_image_surface_get_width(menu), 750) << "820 points at 1080 / 1180 pixels a point";
    EXPECT_EQ(cairo_image_surface_get_height(menu), 1080);
    cairo_surface_destroy(menu);
}

TEST_F(ApplicationProcess, WithoutADisplaySaysSoAndShowsTheHeadlessCommand) {
    // env -u removes every variable that could name a display or an SDL video driver, so the
    // program finds none.
    ProcessRun result = run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" + program + "'");
    // Status 1 marks a failure at run time, kept apart from the status 2 that the usage errors
    // below give.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("no display"), std::string::npos) << result.output;
    // The message points the user to headless mode with a sample script name.
    EXPECT_NE(result.output.find("--headless session.txt"), std::string::npos) << result.output;
}

TEST_F(ApplicationProcess, TheHelpAndTheSessionScriptListEveryStep) {
    ProcessRun help = run("'" + program + "' --help");
    EXPECT_EQ(help.status, 0);
    // The session script's header is its run of lines starting with "#" up to the first other
    // line; each step's syntax must appear both there and in --help, so neither can drop one.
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
    // The step parses but names no button on the screen, so it fails only while the script plays.
    std::ofstream(missing) << "tap \"No such button\"\n";
    // Each case maps arguments to the exit status and a piece of the output: 2 for a bad command
    // line or an unreadable or malformed script, 1 for a step that fails while playing, 0 for
    // --help; --scale 0 comes with a script that would give 1, so a 2 shows the scale is refused
    // before the script plays.
    const std::pair<std::string, std::pair<int, std::string>> cases[] = {
        {"--frobnicate", {2, "usage:"}},
        {"--device Android", {2, "unknown device Android"}},
        {"--scale 0 --headless '" + missing.string() + "'",
         {2, "--scale takes a number from 0.1 to 4, not 0"}},
        {"--scale 1e9", {2, "--scale takes a number from 0.1 to 4, not 1e9"}},
        {"--scale", {2, "usage:"}},
        {"--headless", {2, "usage:"}},
        {"--headless '" + (dir_ / "none.txt").string() + "'", {2, "cannot read"}},
        {"--headless '" + bad.string() + "'", {2, "line 2: unknown step"}},
        {"--headless '" + missing.string() + "'",
         {1, "line 1: nothing titled \"No such button\" on the screen"}},
        {"--help", {0, "--headless"}},
    };
    // The arguments are appended unquoted, so the quotes each case puts around its paths are read
    // by the shell.
    for (const auto& [arguments, expected] : cases) {
        ProcessRun result = run("'" + program + "' " + arguments);
        EXPECT_EQ(result.status, expected.first) << arguments << "\n" << result.output;
        EXPECT_NE(result.output.find(expected.second), std::string::npos) << arguments << "\n"
                                                                          << result.output;
    }
}

// Scripts at the edges: each refused with its line and a short, escaped excerpt, or played.
TEST_F(ApplicationProcess, ScriptsAtTheEdgesGiveTheirMessageAndStatus) {
    // Writes the text in binary mode with no newline added, so bytes such as a byte-order mark or
    // \xFF land unchanged, and returns the path quoted for the shell.
    auto script = [&](const std::string& name, const std::string& text) {
        fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return "'" + path.string() + "'";
    };
    // A folder stands where a script is expected: the path exists but cannot be read as a script.
    fs::create_directories(dir_ / "folder");
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {script("big.txt", "tap \"Zavontile\" 3000000000\n"), 2,
         "line 1: occurrence too large (at most 1000): tap \"Zavontile\" 3000000000\n"},
        {script("exp.txt", "texts\ntap \"Zavontile\" 1e10\n"), 2,
         "line 2: occurrence not a whole number: tap \"Zavontile\" 1e10\n"},
        {script("inf.txt", "tap \"Zavontile\" inf\n"), 2, "line 1: occurrence not a whole number"},
        {script("nan.txt", "tap \"Zavontile\" nan\n"), 2, "line 1: occurrence not a whole number"},
        {"'" + (dir_ / "folder").string() + "'", 2, "cannot read " + (dir_ / "folder").string() + "\n"},
        {"'" + (dir_ / "none.txt").string() + "'", 2, "cannot read " + (dir_ / "none.txt").string() + "\n"},
        {"/dev/zero", 2, "/dev/zero: line 1: the script is larger than 1048576 bytes\n"},
        {script("huge.txt", "texts\n" + std::string(5'000'000, 'x') + "\n"), 2,
         "line 2: the script is larger than 1048576 bytes\n"},
        {script("long.txt", "texts\n" + std::string(10'000, 'x') + "\n"), 2,
         "line 2: the line is longer than 4096 bytes: " + std::string(60, 'x') + "…\n"},
        {script("binary.txt", std::string("tap\x01\x02\x1B[2J\xFF", 10)), 2,
         "line 1: unknown step (device, tap, back, screenshot, texts, key, drag): "
         "tap\\x01\\x02\\x1B[2J\\xFF\n"},
        {script("quote.txt", "tap abc\"\n"), 2, "line 1: bad quoting: tap abc\"\n"},
        {script("quotes.txt", "tap \"a\"b\"\n"), 2, "line 1: bad quoting: tap \"a\"b\"\n"},
        {script("bom.txt", "\xEF\xBB\xBFtexts\n"), 0, "screen: Zavontile\n"},
    };
    for (const auto& c : cases) {
        // --headless is added here, so each case supplies only the script path.
        ProcessRun result = run("'" + program + "' --headless " + c.arguments);
        // Output is cut to 400 characters in failure messages so a runaway echo does not flood the
        // log.
        EXPECT_EQ(result.status, c.status) << c.arguments << "\n" << result.output.substr(0, 400);
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n"
                                                                    << result.output.substr(0, 400);
        // Nothing of a long or binary line is echoed past its excerpt.
        EXPECT_LT(result.output.size(), 2000u) << c.arguments;
    }
}

// Start-up on a machine that cannot show the application, or with a damaged bundle: a copy of
// the program in a folder of its own, beside resources made for each case.
TEST_F(ApplicationProcess, StartUpWithoutFontsOrResourcesSaysWhatIsMissing) {
    const fs::path app = dir_ / "app";
    const fs::path copy = app / "zavontile";
    const fs::path resources = app / "resources";
    fs::create_directories(app);
    std::error_code linked;
    // A hard link takes no space but fails across file systems or where links are refused; the
    // error code is then set and a full copy is made instead.
    fs::create_hard_link(program, copy, linked);
    if (linked) {
        fs::copy_file(program, copy);
    }
    // The resources built beside the real program are what each case copies from.
    const fs::path bundled = fs::path(program).parent_path() / "resources";
    // Each case starts from an undamaged resources folder holding only Info.json and
    // Main.storyboard.json, so one case's damage never carries into the next.
    auto freshResources = [&] {
        fs::remove_all(resources);
        fs::create_directories(resources);
        fs::copy_file(bundled / "Info.json", resources / "Info.json");
        fs::copy_file(bundled / "Main.storyboard.json", resources / "Main.storyboard.json");
    };
    auto write = [](const fs::path& path, const std::string& text) { std::ofstream(path) << text; };
    // Writes a fontconfig file listing the given font folders and a cache folder inside the
    // temporary folder, and returns a FONTCONFIG_FILE= prefix for the shell command.
    auto fontConfig = [&](const std::string& name, const std::string& dirs) {
        const fs::path path = dir_ / name;
        write(path, "<?xml version=\"1.0\"?>\n<fontconfig>" + dirs + "<cachedir>" +
                        (dir_ / "fc-cache").string() + "</cachedir></fontconfig>\n");
        return "FONTCONFIG_FILE='" + path.string() + "' ";
    };
    // With no dir entries fontconfig sees no fonts at all.
    const std::string noFonts = fontConfig("none.conf", "");
    // fc-match prints the file of the face it picks for DejaVu Sans; that file's folder becomes
    // the only font folder in dejavu.conf.
    const fs::path dejaVu = fs::path(run("fc-match -f '%{file}' 'DejaVu Sans'").output).parent_path();
    const std::string dejaVuOnly = fontConfig("dejavu.conf", "<dir>" + dejaVu.string() + "</dir>");
    const fs::path info = resources / "Info.json";
    const fs::path storyboard = resources / "Main.storyboard.json";

    // A case gives the environment prefix, the damage done to the fresh resources, the expected
    // status and the messages.
    struct Case {
        std::string name;
        std::string environment;
        std::function<void()> damage;
        int status;
        std::vector<std::string> messages; // each said exactly once
    };
    // The first two cases change only the fonts; the rest keep the environment and damage one
    // resource. Missing faces next to one that can draw only warn, with status 0, and an
    // unregistered class still shows its scene's title.
    const std::vector<Case> cases = {
        {"no font", noFonts, [] {}, 1, {"no font can draw text"}},
        {"DejaVu alone",
         dejaVuOnly,
         [] {},
         0,
         {"font \"Inter\" is missing: its text is drawn in another face (install fonts-inter)\n",
          "font \"Noto Color Emoji\" is missing: its text is drawn in another face (install "
          "fonts-noto-color-emoji)\n",
          "screen: Zavontile\n"}},
        {"no resources folder",
         "",
         [&] { fs::remove_all(resources); },
         1,
         {"the resources folder " + resources.string() + " is missing\n"}},
        {"no Info.json",
         "",
         [&] { fs::remove(info); },
         1,
         {"the information file " + info.string() + " is missing\n"}},
        {"Info.json a folder",
         "",
         [&] {
             // The file is removed before a folder takes its name, so Info.json exists but is a
             // directory.
             fs::remove(info);
             fs::create_directories(info);
         },
         1,
         {"the information file " + info.string() + " cannot be read\n"}},
        {"corrupt Info.json",
         "",
         [&] { write(info, "{\"mainStoryboardFile\": "); },
         1,
         {"the information file " + info.string() + " is not a JSON object\n"}},
        {"Info.json without storyboard",
         "",
         [&] { write(info, "{\"name\": \"Zavontile\"}"); },
         1,
         {"the information file " + info.string() + " names no main storyboard\n"}},
        {"no storyboard",
         "",
         [&] { fs::remove(storyboard); },
         1,
         {"the main storyboard Main.storyboard.json is not in " + resources.string() + "\n"}},
        {"corrupt storyboard",
         "",
         [&] { write(storyboard, "{\"initialScene\": [}"); },
         1,
         {storyboard.string() + ": the storyboard is not a JSON object\n"}},
        {"unregistered class",
         "",
         [&] {
             // The storyboard is read whole from the built bundle so only one class name changes.
             std::ifstream in(bundled / "Main.storyboard.json");
             std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
             // 21 is the length of Zavontile_Binomial_VC (9 + 1 + 8 + 1 + 2 characters); its first
             // occurrence is replaced.
             text.replace(text.find("Zavontile_Binomial_VC"), 21, "Zavontile_Missing_VC");
             write(storyboard, text);
         },
         0,
         {"scene binomial names the class Zavontile_Missing_VC, which is not registered: it shows as a plain "
          "screen with its title\n",
          "screen: Binomial\n"}},
    };
    const fs::path session = dir_ / "session.txt";
    // The session prints the menu, opens the binomial screen and prints it, so the
    // unregistered-class case shows that screen's title.
    write(session, "texts\ntap \"Binomial ax² + b, ax² + bx, ax + b\"\ntexts\n");
    for (const auto& c : cases) {
        freshResources();
        c.damage();
        // The copy is run, not the built program, so the resources it looks for are the ones
        // beside the copy.
        ProcessRun result =
            run(c.environment + "'" + copy.string() + "' --headless '" + session.string() + "'");
        EXPECT_EQ(result.status, c.status) << c.name << "\n" << result.output;
        for (const auto& message : c.messages) {
            const std::size_t at = result.output.find(message);
            EXPECT_NE(at, std::string::npos) << c.name << ": " << message << "\n" << result.output;
            // A second search starting one past the first match must fail, so a message printed
            // twice fails the case.
            EXPECT_EQ(result.output.find(message, at + 1), std::string::npos) << c.name << ": said twice";
        }
    }
}

} // namespace
