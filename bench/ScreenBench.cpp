// scene_bench: the game's screens as a child meets them, each measured on arrival.
//   ours   the screen stepped a fixed number of frames through the director (headless view): its draw
//          calls and distinct textures per frame, the engine's own CPU time per frame (the GL driver's left
//          out), the texture memory held, and frames per second
//   limit  the same frames, as recorded from the renderer's draw calls on the screen, drawn by
//          render_bench's hand-written single-batch path (SingleBatchLimit): every texture the screen drew
//          packed into one, the frame in one draw call
// The road (bench/scene-bench.road, or the file given) leads from screen to screen with tour steps. Every
// frame ends with a one-pixel read so the GPU work is inside the time. llvmpipe renders on the CPU, so only
// the ratios mean anything, and only within one run. The limit's atlas holds no real pictures: what a texel
// holds does not change what drawing it costs.
#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineShutdown.h"
#include "FrameDriver.h"
#include "FrameStats.h"
#include "JavaServices.h"
#include "GameApp.h"
#include "LogRecorder.h"
#include "SingleBatchLimit.h"
#include "TourRunner.h"
#include "TourScript.h"
#include "engine/app/Application.h"
#include "engine/app/GLViewFactory.h"
#include "engine/core/Mat4.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
constexpr int kFrames = 120;
// Best of a few rounds each, taken in turns, so other work on the machine slows both alike.
constexpr int kRounds = 4;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Screen {
    std::string name;
    std::string steps;  // tour source leading to it
};

bool readRoad(const std::string& path, std::vector<Screen>* screens) {
    std::ifstream file(path);
    if (!file) return false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("screen ", 0) == 0) {
            screens->push_back({line.substr(7), ""});
        } else if (!screens->empty()) {
            screens->back().steps += line + "\n";
        } else {
            screens->push_back({"", ""});  // steps before the first screen: kept for their line numbers only
        }
    }
    screens->erase(std::remove_if(screens->begin(), screens->end(), [](const Screen& s) { return s.name.empty(); }),
                   screens->end());
    return !screens->empty();
}

// One draw call as the screen made it: its texture and triangles in target pixels with texture coordinates.
struct RecordedDraw {
    unsigned int texture;
    std::vector<bench::LimitVertex> vertices;  // u, v still in the texture's own coordinates
    std::vector<uint16_t> indices;
};
using RecordedFrame = std::vector<RecordedDraw>;

RecordedDraw record(const engine::Renderer::DrawRecord& draw) {
    RecordedDraw out{draw.texture, {}, {}};
    const float* m = draw.projection->m;
    out.vertices.reserve(draw.vertexCount);
    for (uint32_t i = 0; i < draw.vertexCount; ++i) {
        const engine::Vertex& v = draw.vertices[i];
        float cx = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
        float cy = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
        float cw = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
        if (cw != 0.0f) {
            cx /= cw;
            cy /= cw;
        }
        out.vertices.push_back({(cx + 1.0f) * kWidth / 2.0f, (1.0f - cy) * kHeight / 2.0f, v.u, v.v});
    }
    if (draw.indices != nullptr) {
        out.indices.assign(draw.indices, draw.indices + draw.indexCount);
    } else {
        for (uint32_t q = 0; q * 4 + 3 < draw.vertexCount; ++q) {
            for (uint16_t k : {0, 1, 2, 3, 2, 1}) out.indices.push_back(static_cast<uint16_t>(q * 4 + k));
        }
    }
    return out;
}

// Where each texture sits in the limit's atlas: rows of textures, tallest first.
struct AtlasPlan {
    int width = 0, height = 0;
    std::map<unsigned int, std::pair<int, int>> offset;  // by GL name
    std::map<unsigned int, std::pair<int, int>> size;
};

AtlasPlan planAtlas(const std::vector<RecordedFrame>& frames) {
    // Untextured draws (colour layers) sample a texel of their own, so their fill still counts.
    std::map<unsigned int, std::pair<int, int>> sizes;
    for (const RecordedFrame& frame : frames) {
        for (const RecordedDraw& draw : frame) sizes[draw.texture] = {1, 1};
    }
    engine::Texture2D::forEachLive([&sizes](const engine::Texture2D& texture) {
        auto it = sizes.find(texture.getName());
        if (it != sizes.end()) it->second = {texture.getPixelsWide(), texture.getPixelsHigh()};
    });
    std::vector<unsigned int> order;
    for (const auto& entry : sizes) order.push_back(entry.first);
    std::sort(order.begin(), order.end(),
              [&sizes](unsigned int a, unsigned int b) { return sizes[a].second > sizes[b].second; });
    AtlasPlan plan;
    plan.size = sizes;
    int rowWidth = 4096;
    for (unsigned int name : order) rowWidth = std::max(rowWidth, sizes[name].first);
    int x = 0, y = 0, rowHeight = 0;
    for (unsigned int name : order) {
        auto [w, h] = sizes[name];
        if (x + w > rowWidth) {
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        plan.offset[name] = {x, y};
        x += w;
        rowHeight = std::max(rowHeight, h);
        plan.width = std::max(plan.width, x);
    }
    plan.height = y + rowHeight;
    return plan;
}

// A recorded frame as the limit draws it: one vertex list in atlas coordinates and one index list.
struct LimitFrame {
    std::vector<bench::LimitVertex> vertices;
    std::vector<uint16_t> indices;
};

LimitFrame toLimit(const RecordedFrame& frame, const AtlasPlan& plan) {
    LimitFrame out;
    for (const RecordedDraw& draw : frame) {
        if (out.vertices.size() + draw.vertices.size() > 65536) break;  // one draw call of 16-bit indices
        auto [ox, oy] = plan.offset.at(draw.texture);
        auto [w, h] = plan.size.at(draw.texture);
        auto base = static_cast<uint16_t>(out.vertices.size());
        for (bench::LimitVertex v : draw.vertices) {
            v.u = (static_cast<float>(ox) + v.u * static_cast<float>(w)) / static_cast<float>(plan.width);
            v.v = (static_cast<float>(oy) + v.v * static_cast<float>(h)) / static_cast<float>(plan.height);
            out.vertices.push_back(v);
        }
        for (uint16_t i : draw.indices) out.indices.push_back(static_cast<uint16_t>(base + i));
    }
    return out;
}

struct Figures {
    std::string name;
    std::size_t drawCalls = 0, textures = 0;
    double p50 = 0, p99 = 0, textureMb = 0;
    double fps = 0, limitFps = 0;
};

// The screen on stage, stepped kFrames frames per round; the first round's draws are recorded.
Figures measureOurs(const std::string& name, host::FrameDriver& driver, engine::HeadlessGLView* view,
                    std::vector<RecordedFrame>* recorded, double* bestFps) {
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = director->getRenderer();
    renderer->setTimingEnabled(true);
    std::vector<std::size_t> drawCalls, textures;
    std::vector<double> engineMs;
    std::size_t heldBytes = 0;
    RecordedFrame* current = nullptr;
    renderer->setDrawObserver([&current](const engine::Renderer::DrawRecord& draw) {
        if (current != nullptr) current->push_back(record(draw));
    });
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        recorded->emplace_back();
        current = &recorded->back();
        const Clock::time_point frameStart = Clock::now();
        driver.runFrame();
        const double seconds = secondsSince(frameStart);
        view->readPixels(0, 0, 1, 1);
        drawCalls.push_back(renderer->getDrawnBatches());
        textures.push_back(renderer->getDrawnTextures());
        engineMs.push_back(std::max(0.0, seconds - director->getLastFrameDriverSeconds()) * 1000.0);
        heldBytes = std::max(heldBytes, engine::Texture2D::getLiveBytes());
    }
    *bestFps = kFrames / secondsSince(start);
    current = nullptr;
    renderer->setDrawObserver({});
    renderer->setTimingEnabled(false);

    Figures f;
    f.name = name;
    f.drawCalls = host::FrameStats::percentile(drawCalls, 0.5);
    f.textures = host::FrameStats::percentile(textures, 0.5);
    f.p50 = host::FrameStats::percentile(engineMs, 0.5);
    f.p99 = host::FrameStats::percentile(engineMs, 0.99);
    f.textureMb = static_cast<double>(heldBytes) / (1024.0 * 1024.0);
    return f;
}

double oursRound(host::FrameDriver& driver, engine::HeadlessGLView* view) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        driver.runFrame();
        view->readPixels(0, 0, 1, 1);
    }
    return kFrames / secondsSince(start);
}

double limitRound(bench::SingleBatchLimit& limit, const std::vector<LimitFrame>& frames) {
    const Clock::time_point start = Clock::now();
    for (const LimitFrame& frame : frames) {
        limit.draw(frame.vertices, frame.indices);
        uint8_t pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    }
    return static_cast<double>(frames.size()) / secondsSince(start);
}

} // namespace

int main(int argc, char** argv) {
    const std::string roadPath = argc > 1 ? argv[1] : SCENE_BENCH_ROAD;
    std::vector<Screen> screens;
    if (!readRoad(roadPath, &screens)) {
        std::fprintf(stderr, "scene_bench: file not found: %s\n", roadPath.c_str());
        return 2;
    }
    // A new player with no sound device; the settings live in a folder of the bench's own.
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("scene-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(settings);
    std::filesystem::create_directories(settings);
    setenv("XDG_DATA_HOME", settings.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    host::LogRecorder log;
    host::FrameDriver driver(host::FrameDriver::Mode::HEADLESS);
    std::error_code code;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", code);
    host::JavaServices::start(code ? std::string(".") : self.parent_path().string(),
                              engine::FileUtils::getInstance()->getResourceRoot());
    engine::GLViewFactory::setCreator([](const std::string& title) -> engine::GLView* {
        return engine::HeadlessGLView::create(title, kWidth, kHeight);
    });
    gameNativeEntry();
    engine::Application* app = engine::Application::getInstance();
    app->initGLContextAttrs();
    if (!app->applicationDidFinishLaunching()) {
        std::fprintf(stderr, "scene_bench: the game did not launch\n");
        return 1;
    }
    engine::RefPtr<engine::HeadlessGLView> view =
        dynamic_cast<engine::HeadlessGLView*>(engine::Director::getInstance()->getOpenGLView());
    engine::RefPtr<engine::HeadlessGLView> limitView = engine::HeadlessGLView::create("limit", kWidth, kHeight);
    if (!view || !limitView) {
        std::fprintf(stderr, "scene_bench: no headless GL view\n");
        return 1;
    }
    view->makeCurrent();  // a new view makes its own context current

    std::printf("scene_bench: %dx%d, %d frames a screen, best of %d rounds, frames per second (higher is better)\n",
                kWidth, kHeight, kFrames, kRounds);
    double worstRatio = 1e9, worstCallsOverTextures = 0;
    int status = 0;
    for (const Screen& screen : screens) {
        std::vector<host::TourCommand> commands;
        std::string error;
        if (!host::TourScript::parse(screen.steps, &commands, &error)) {
            std::fprintf(stderr, "scene_bench: %s: screen %s: %s\n", roadPath.c_str(), screen.name.c_str(),
                         error.c_str());
            status = 1;
            break;
        }
        host::TourRunner runner(driver, log, settings.string(), roadPath);
        if (!runner.run(commands, &error)) {
            std::fprintf(stderr, "scene_bench: the road to %s failed: %s\n", screen.name.c_str(), error.c_str());
            status = 1;
            break;
        }
        std::vector<RecordedFrame> recorded;
        double fps = 0;
        Figures f = measureOurs(screen.name, driver, view.get(), &recorded, &fps);

        const AtlasPlan plan = planAtlas(recorded);
        std::vector<LimitFrame> limitFrames;
        for (const RecordedFrame& frame : recorded) limitFrames.push_back(toLimit(frame, plan));
        limitView->makeCurrent();
        double limitFps = 0;
        {
            bench::SingleBatchLimit limit(kWidth, kHeight, bench::Picture{plan.width, plan.height, {}});
            limitFps = limitRound(limit, limitFrames);
            for (int r = 1; r < kRounds; ++r) {
                view->makeCurrent();
                fps = std::max(fps, oursRound(driver, view.get()));
                limitView->makeCurrent();
                limitFps = std::max(limitFps, limitRound(limit, limitFrames));
            }
        }
        view->makeCurrent();
        f.fps = fps;
        f.limitFps = limitFps;
        const double ratio = limitFps > 0 ? fps / limitFps : 0;
        const double callsOverTextures =
            static_cast<double>(f.drawCalls) / static_cast<double>(std::max<std::size_t>(f.textures, 1));
        std::printf("scene screen=%s frames=%d draw_calls=%zu textures=%zu frame_ms_p50=%.3f frame_ms_p99=%.3f "
                    "texture_mb=%.1f fps=%.1f limit_fps=%.1f ratio_vs_limit=%.2f draw_calls_over_textures=%.2f\n",
                    f.name.c_str(), kFrames, f.drawCalls, f.textures, f.p50, f.p99, f.textureMb, f.fps, f.limitFps,
                    ratio, callsOverTextures);
        std::fflush(stdout);
        worstRatio = std::min(worstRatio, ratio);
        worstCallsOverTextures = std::max(worstCallsOverTextures, callsOverTextures);
    }

    limitView->end();
    view->makeCurrent();
    view = nullptr;
    host::shutDownEngine();
    std::filesystem::remove_all(settings);
    if (status != 0) return status;
    std::printf("scene worst_ratio_vs_limit=%.2f worst_draw_calls_over_textures=%.2f\n", worstRatio,
                worstCallsOverTextures);
    return 0;
}
