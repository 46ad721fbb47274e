/*
 * Captures the engine's warnings, keeps scratch files in a folder of this process and runs a small
 * headless stage. The log sink set by quietLogs fills one shared list, which beginInput empties
 * and which warned and require read, so quietLogs has to run before warned can find anything.
 * startStage must come before stage and stepFrames are used. Failed checks end in require, which
 * aborts the process.
 */
#include "FuzzSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GL.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace fuzz {
namespace {

// A broken input logs a handful of lines; far more means a reader that logs in a loop, and keeping them
// all would only cost memory.
constexpr std::size_t kKeptWarnings = 64;

std::vector<std::string>& warnings() {
    static std::vector<std::string> lines;
    return lines;
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

void quietLogs() {
    const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;
    engine::setLogSink([verbose](engine::LogPriority priority, const std::string& tag, const std::string& message) {
        if (verbose) std::fprintf(stderr, "%s: %s\n", tag.c_str(), message.c_str());
        // Lower priorities are not stored even in verbose mode. After 64 lines the rest are
        // dropped, so warned searches the first 64 of an input.
        if (priority >= engine::LogPriority::Warn && warnings().size() < kKeptWarnings)
            warnings().push_back(tag + ": " + message);
    });
}

void beginInput() { warnings().clear(); }

bool warned(const std::string& text) {
    for (const std::string& line : warnings()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void useDemoPack() {
    const char* pack = std::getenv("FUZZ_ASSETS");
    // An unset variable or a path that is no folder leaves the resource root as it was.
    if (pack && isDirectory(pack)) engine::FileUtils::getInstance()->setResourceRoot(pack);
}

void startStage() {
    // A small frame keeps llvmpipe's per-pixel cost down.
    static engine::RefPtr<engine::HeadlessGLView> view(engine::HeadlessGLView::create("fuzz", 160, 240));
    require(view != nullptr, "no headless GL here");
    view->makeCurrent();
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view.get());
    director->runWithScene(engine::Scene::create());
    // Runs one frame at once, so a GL error from the setup aborts here and is not blamed on the
    // first input.
    stepFrames(1);
}

engine::Scene* stage() { return engine::Director::getInstance()->getRunningScene(); }

const std::string& scratchFolder() {
    // Never destroyed: the exit handler below still needs it after static destructors have run.
    static const std::string* folder = [] {
        // Memory-backed when the machine has it: the targets write a file per input.
        const char* chosen = std::getenv("FUZZ_SCRATCH");
        const char* temp = std::getenv("TMPDIR");
        std::string base = chosen && isDirectory(chosen) ? chosen
                           : isDirectory("/dev/shm")     ? "/dev/shm"
                           : temp && isDirectory(temp)   ? temp
                                                         : "/tmp";
        // The process id keeps fuzzers running side by side apart: process 4242 on /dev/shm gets
        // "/dev/shm/game-fuzz-4242/".
        auto* path = new std::string(base + "/game-fuzz-" + std::to_string(::getpid()) + "/");
        ::mkdir(path->c_str(), 0700);
        // Runs on a normal exit. An abort skips it, so after a failed check the folder and its
        // last input stay on disk.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(), ignored);
        });
        return path;
    }();
    return *folder;
}

std::string scratchFile(const std::string& name, const uint8_t* data, std::size_t size) {
    const std::string path = scratchFolder() + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    require(file != nullptr, "cannot open a scratch file");
    // An empty input skips the write, so data may be null then; the file still exists, with no
    // bytes.
    if (size > 0) require(std::fwrite(data, 1, size, file) == size, "cannot write a scratch file");
    std::fclose(file);
    return path;
}

std::string copyToScratch(const std::string& from, const std::string& name) {
    std::ifstream in(from, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty, so an empty fixture aborts as well.
    require(!text.empty(), "a fixture of the fuzz target is missing");
    return scratchFile(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string scratchPicture(const std::string& name, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows follow each other without padding, four bytes a pixel. In a 64 x 32 picture the
            // pixel at x 10, y 20 starts at byte (20 * 64 + 10) * 4 = 5160 and gets 255, 0, 128,
            // 255: left half, second half of the rows.
            unsigned char* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
            p[0] = x < width / 2 ? 255 : 0;
            p[1] = y < height / 2 ? 255 : 0;
            p[2] = 128;
            p[3] = 255;
        }
    }
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    const std::string path = scratchFolder() + name;
    require(image->initWithRawData(pixels.data(), pixels.size(), width, height) && image->saveToFile(path),
            "cannot write a scratch picture");
    return path;
}

void stepFrames(int frames) {
    // The fixed time step makes a replay advance the same way however slow the machine is.
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->step(1.0f / 60.0f);
    require(GL_CHECK(), "GL reported an error");
}

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz target check failed: %s\n", what);
    // The list holds the current input's lines in order, so the first one is often nearest to the
    // cause.
    if (!warnings().empty()) std::fprintf(stderr, "first warning of the input: %s\n", warnings().front().c_str());
    std::abort();
}

} // namespace fuzz
