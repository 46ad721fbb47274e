// The game in a real X window under Xvfb: it opens in the phone's shape, is resized from outside while it
// launches, goes on into the cover, and the frame read back from the window shows what the headless frame of
// the new size shows. Skipped where xvfb-run is missing or Xvfb cannot start, unless GAME_REQUIRE_XVFB=1 (CI)
// makes either a failure.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"

namespace fs = std::filesystem;

namespace {

// Xvfb's screen; the 1080x1920 phone's window is fitted into 85% of its height: 489x870.
constexpr const char* kScreen = "1280x1024x24";
constexpr const char* kPhone = "1080x1920";
constexpr const char* kOpened = "window 489x870";
constexpr const char* kTitle = "TAVO0235";
// Then made landscape: the design area's 960 points fill the height, 1200 points across.
constexpr int kResizedWidth = 800;
constexpr int kResizedHeight = 640;
constexpr const char* kRefitted = "screen 800x640: visible area 1200x960";
constexpr const char* kShot = "window-cover.png";
// Side of the squares whose mean colours are compared; the cover's animations move only a few of them.
constexpr int kBlock = 30;
constexpr double kSameBlock = 24.0;
constexpr double kSameShare = 0.85;

bool xvfbRequired() {
    const char* value = std::getenv("GAME_REQUIRE_XVFB");
    return value != nullptr && std::string(value) == "1";
}

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `command` with its output in `log`; the exit status, or -1 when it did not exit normally.
int run(const std::string& command, const fs::path& log) {
    int status = std::system((command + " >" + quoted(log.string()) + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game with a fresh settings folder of its own (never the user's), playing the tour into `out`.
std::string gameCommand(const fs::path& out, const std::string& mode) {
    fs::path settings = out / "settings";
    fs::remove_all(settings);
    return "env XDG_DATA_HOME=" + quoted(settings.string()) + " " + quoted(GAME_PROGRAM) + " " + mode +
           " --no-java --script " + quoted(WINDOW_TOUR) + " --out " + quoted(out.string());
}

struct BlockMeans {
    int columns = 0, rows = 0;
    std::vector<double> rgb; // three means per block, row by row
};

BlockMeans blockMeans(const engine::Image& image) {
    BlockMeans means;
    means.columns = image.getWidth() / kBlock;
    means.rows = image.getHeight() / kBlock;
    const int channels = image.getChannels();
    for (int row = 0; row < means.rows; ++row) {
        for (int column = 0; column < means.columns; ++column) {
            double sum[3] = {0, 0, 0};
            for (int y = row * kBlock; y < (row + 1) * kBlock; ++y) {
                for (int x = column * kBlock; x < (column + 1) * kBlock; ++x) {
                    const unsigned char* p = image.getData() + (static_cast<std::size_t>(y) * image.getWidth() + x) * channels;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                }
            }
            for (double s : sum) means.rgb.push_back(s / (kBlock * kBlock));
        }
    }
    return means;
}

// Share of blocks whose mean colours differ by less than kSameBlock in every channel.
double sameShare(const BlockMeans& a, const BlockMeans& b) {
    if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return 0.0;
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
        bool close = true;
        for (int c = 0; c < 3; ++c) close = close && std::fabs(a.rgb[i + c] - b.rgb[i + c]) < kSameBlock;
        same += close;
    }
    return static_cast<double>(same) / static_cast<double>(a.rgb.size() / 3);
}

// How far the block colours spread: a blank or one-colour frame has none.
double spread(const BlockMeans& means) {
    double mean = 0.0, square = 0.0;
    for (double v : means.rgb) mean += v;
    mean /= static_cast<double>(means.rgb.size());
    for (double v : means.rgb) square += (v - mean) * (v - mean);
    return std::sqrt(square / static_cast<double>(means.rgb.size()));
}

TEST(XvfbWindowTest, ARealWindowTakesThePhonesShapeFollowsAResizeAndShowsTheCover) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        if (xvfbRequired()) FAIL() << "xvfb-run is missing (scripts/install-deps installs xvfb)";
        GTEST_SKIP() << "xvfb-run is missing: no real window to test (scripts/install-deps installs xvfb)";
    }
    const fs::path out = fs::path(WINDOW_OUT);
    fs::remove_all(out);
    fs::create_directories(out / "window");
    fs::create_directories(out / "headless");

    // SDL is told the X server, whatever else the desktop running the tests offers. The resizer waits for the
    // game's window and resizes it during the launch animation.
    const std::string size = std::to_string(kResizedWidth) + "x" + std::to_string(kResizedHeight);
    const std::string inX = quoted(RESIZE_PROGRAM) + " " + kTitle + " " + std::to_string(kResizedWidth) + " " +
                            std::to_string(kResizedHeight) + " & exec env SDL_VIDEODRIVER=x11 " +
                            gameCommand(out / "window", std::string("--window --size ") + kPhone);
    const fs::path windowLog = out / "window.log";
    const int windowStatus =
        run("xvfb-run -a -s " + quoted(std::string("-screen 0 ") + kScreen + " -nolisten tcp") + " sh -c " +
                quoted(inX),
            windowLog);
    const std::string log = readText(windowLog);
    // xvfb-run's own errors (no xauth, Xvfb failed to start) come before the game ran.
    if (windowStatus != 0 && log.find("xvfb-run: error:") != std::string::npos) {
        if (xvfbRequired()) FAIL() << "Xvfb did not start:\n" << log;
        GTEST_SKIP() << "Xvfb cannot start here:\n" << log;
    }
    ASSERT_EQ(windowStatus, 0) << "the game in the window failed:\n" << log;
    EXPECT_NE(log.find(kOpened), std::string::npos) << "the window keeps the phone's shape, fitted to the screen";
    EXPECT_NE(log.find(kRefitted), std::string::npos) << "the resize refits the visible area:\n" << log;

    engine::RefPtr<engine::Image> window = engine::adoptRef(new engine::Image());
    ASSERT_TRUE(window->initWithImageFile((out / "window" / kShot).string())) << log;
    EXPECT_EQ(window->getWidth(), kResizedWidth);
    EXPECT_EQ(window->getHeight(), kResizedHeight);

    // The same tour headless, on a frame as big as the resized window's.
    const fs::path headlessLog = out / "headless.log";
    ASSERT_EQ(run(gameCommand(out / "headless", "--headless --size " + size), headlessLog), 0)
        << readText(headlessLog);
    engine::RefPtr<engine::Image> headless = engine::adoptRef(new engine::Image());
    ASSERT_TRUE(headless->initWithImageFile((out / "headless" / kShot).string()));

    const BlockMeans seen = blockMeans(*window);
    const BlockMeans expected = blockMeans(*headless);
    EXPECT_GT(spread(seen), 20.0) << "the window's frame is blank";
    EXPECT_GE(sameShare(seen, expected), kSameShare)
        << "the window's frame does not show the cover; compare " << (out / "window" / kShot) << " with "
        << (out / "headless" / kShot);
}

} // namespace
