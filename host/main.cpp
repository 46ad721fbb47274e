// The desktop and headless host: plays the part of the device's app shell around the game library.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DemoApp.h"
#include "EngineShutdown.h"
#include "FrameDriver.h"
#include "FrameStats.h"
#include "HostOptions.h"
#include "JavaServices.h"
#include "LogRecorder.h"
#include "Monkey.h"
#include "TourRunner.h"
#include "TourScript.h"
#include "engine/app/Application.h"
#include "engine/app/GLViewFactory.h"
#include "engine/app/SdlGLView.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/scene/Director.h"

namespace {

/// The game library's entry point: it makes the process's engine::Application (kept for the run).
constexpr const char* kGameEntry = "gameNativeEntry";
using GameEntry = void (*)();

// Runs in signal context, so it does nothing beyond passing the request on.
void onStopSignal(int) {
    host::FrameDriver::requestStop();
}

void installStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // A second Ctrl-C ends the process at once.
    action.sa_flags = SA_RESETHAND;
    // The reset to the default action works for each signal by itself: a SIGTERM after a first
    // Ctrl-C still reaches the handler. As SA_RESTART is not set, a blocking call may come back
    // early with EINTR.
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// A variable that is set but empty counts as no display.
bool hasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

// The error code overload keeps an unreadable link from throwing; the current folder stands in
// then.
std::string executableFolder() {
    std::error_code code;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", code);
    return code ? std::string(".") : self.parent_path().string();
}

// Only stores a creator, so it has to run before the application makes its view. The sizes are
// captured by value for that later call. Headless is tested first and uses the width and height
// whether or not a size was given.
void registerViewFactory(const host::HostOptions& options) {
    if (options.headless) {
        const int width = options.width, height = options.height;
        engine::GLViewFactory::setCreator([width, height](const std::string& title) -> engine::GLView* {
            return engine::HeadlessGLView::create(title, width, height);
        });
    } else if (options.sizeGiven) {
        const int width = options.width, height = options.height;
        engine::GLViewFactory::setCreator([width, height](const std::string& title) -> engine::GLView* {
            return engine::SdlGLView::createForScreen(title, width, height);
        });
    } else {
        engine::GLViewFactory::setCreator(
            [](const std::string& title) -> engine::GLView* { return engine::SdlGLView::create(title); });
    }
}

/// Shuts the engine down when the run leaves, whichever way.
struct ShutDownOnExit {
    ~ShutDownOnExit() { host::shutDownEngine(); }
};

// Returns 1 so that a caller can report and leave in one statement. Status 2 is kept for a bad
// command line or a tour that does not load.
int fail(const std::string& message) {
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return 1;
}

// The script and the asset folder are checked first, so a mistake there ends the run before an
// application exists. After the launch exactly one way of running is taken, in this order of
// precedence: tour, monkey, frame count, seconds, open-ended.
int run(const host::HostOptions& options, host::LogRecorder& log) {
    std::vector<host::TourCommand> tour;
    if (!options.script.empty()) {
        std::string error;
        if (!host::TourScript::load(options.script, &tour, &error)) {
            std::fprintf(stderr, "game: %s: %s\n", options.script.c_str(), error.c_str());
            return 2;
        }
    }
    if (!options.assets.empty()) {
        if (!std::filesystem::is_directory(options.assets))
            return fail("--assets: no folder " + options.assets);
        engine::FileUtils::getInstance()->setResourceRoot(std::filesystem::absolute(options.assets).string());
    }

    // The stepped clock is in place before the app exists, so everything it reads follows frames.
    host::FrameDriver driver(options.headless ? host::FrameDriver::Mode::HEADLESS
                                              : host::FrameDriver::Mode::WINDOW);
    const std::string folder = executableFolder();
    // Comes after setResourceRoot, so the services are given the folder chosen with --assets.
    if (!options.noJava)
        host::JavaServices::start(folder, engine::FileUtils::getInstance()->getResourceRoot(),
                                  options.storage.empty() ? std::string() : std::filesystem::absolute(options.storage).string());
    registerViewFactory(options);

    // Locals are destroyed in reverse order: the engine shuts down first, then the demo app goes,
    // then the driver. With these two declarations swapped the demo app would be gone before the
    // shutdown.
    std::unique_ptr<host::DemoApp> demo;
    ShutDownOnExit shutDownFirst; // before the demo app goes
    // Searches the program and the libraries loaded with it. Without such a symbol the result is
    // null and the demo app is used, just as with --demo.
    auto entry = reinterpret_cast<GameEntry>(dlsym(RTLD_DEFAULT, kGameEntry));
    if (entry != nullptr && !options.demo) {
        entry();
        if (engine::Application::getInstance() == nullptr)
            return fail(std::string(kGameEntry) + " made no application");
    } else {
        demo = std::make_unique<host::DemoApp>();
    }
    engine::Application* app = engine::Application::getInstance();
    // Asked for before the launch, because a GL context takes its attributes when it is created.
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) return fail("the application did not finish launching");
    if (engine::Director::getInstance()->getOpenGLView() == nullptr)
        return fail("the application made no GL view");

    // A tour that asks for statistics gathers them even without --stats.
    bool gatherStats = options.stats;
    for (const host::TourCommand& command : tour) gatherStats = gatherStats || command.kind == host::TourCommand::Kind::STATS;
    host::FrameStats stats;
    if (gatherStats) driver.setFrameStats(&stats);

    int status = 0;
    // Tests the option and not the list: a script of comments alone is still run as a tour of zero
    // steps instead of falling through to the open-ended loop.
    if (!options.script.empty()) {
        host::TourRunner runner(driver, log, options.outDir, options.script);
        runner.setFrameStats(gatherStats ? &stats : nullptr);
        runner.setStorageFolder(options.storage);
        std::string error;
        if (runner.run(tour, &error)) {
            std::fprintf(stderr, "game: tour %s passed (%zu steps, %lu frames)\n", options.script.c_str(),
                         tour.size(), driver.framesRun());
        } else {
            status = fail("tour failed: " + error);
        }
    } else if (options.monkeySeconds > 0.0) {
        host::Monkey::Options monkeyOptions;
        monkeyOptions.seconds = options.monkeySeconds;
        monkeyOptions.seed = options.seed;
        monkeyOptions.scenes = options.monkeyScenes;
        // Every move printed as it is made, for reading a failure closely.
        const char* trace = std::getenv("GAME_MONKEY_TRACE");
        // Unset, empty and any value beginning with '0' mean off; "1" turns the trace on.
        monkeyOptions.trace = trace != nullptr && *trace != '\0' && *trace != '0';
        host::Monkey monkey(driver, log, monkeyOptions);
        std::string error;
        if (!monkey.run(&error)) status = fail("monkey FAILED: " + error);
    } else if (options.frames >= 0) {
        // A count of 0 runs no frame, as only a negative value passes on to the next choice. The
        // loop also ends early when runFrame returns false.
        for (long i = 0; i < options.frames && driver.runFrame(); ++i) {
        }
    } else if (options.seconds >= 0.0) {
        driver.runFor(options.seconds);
    } else {
        // Open-ended: keep to real time so a headless run does not spin.
        driver.setPaced(true);
        while (driver.runFrame()) {
        }
    }
    // `stats` is declared after `driver` and is destroyed before it, so the driver must not keep
    // the pointer.
    driver.setFrameStats(nullptr);
    // Looks at the option and not at gatherStats: a tour with a stats command gathers figures but
    // gets no closing report without --stats.
    if (options.stats) {
        for (const std::string& line : stats.takeReport()) std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    host::HostOptions options;
    std::string error;
    if (!host::HostOptions::parse(argc, argv, hasDisplay(), &options, &error)) {
        std::fprintf(stderr, "game: %s\n%s", error.c_str(), host::HostOptions::usage());
        return 2;
    }
    if (options.help) {
        std::fputs(host::HostOptions::usage(), stdout);
        return 0;
    }
    // Headless runs are for machines: no sound device is opened.
    if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
    installStopSignals();

    // Lives outside run, so it outlasts the engine shutdown that happens as run returns.
    host::LogRecorder log;
    return run(options, log);
}
