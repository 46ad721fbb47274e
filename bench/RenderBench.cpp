// render_bench: one picture drawn three ways on the same machine, frames per second for each.
//   ours   engine Sprites through the Director and the batching Renderer (headless EGL view)
//   sdl    SDL2's own batching 2D renderer (SDL_Renderer, "opengles2" driver, offscreen video driver)
//   limit  a hand-written GLES2 batch: the textures packed into one at load time, every sprite in one draw
//          call, vertices rebuilt each frame
// Scenes: 2,000 small sprites from one atlas; 500 sprites over 8 textures with mixed global z.
// Every frame ends with a one-pixel read so the GPU work is inside the time. llvmpipe renders on the CPU,
// so only the ratios mean anything, and only within one run.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SingleBatchLimit.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 960;
// Contenders take turns in short rounds and each keeps its best round: other work on the machine then
// slows every contender alike instead of whichever happened to run during it.
constexpr int kRounds = 6;
constexpr double kSecondsPerRound = 0.35;
constexpr int kWarmupFrames = 10;

// ---- the scenes, described once and drawn by each contender ----

using bench::Picture;

struct SpriteSpec {
    int texture = 0;
    int srcX = 0, srcY = 0, w = 0, h = 0; // texel box, origin top-left
    int x = 0, y = 0;                     // screen box origin, top-left, y down
    int z = 0;                            // global z
};

struct SceneSpec {
    const char* name;
    std::vector<Picture> textures;
    std::vector<SpriteSpec> sprites; // tree order
};

uint32_t gSeed = 12345;
int nextRandom(int bound) {
    gSeed = gSeed * 1664525u + 1013904223u;
    return static_cast<int>((gSeed >> 8) % static_cast<uint32_t>(bound));
}

// Soft discs in cells: varied colour and real alpha, so blending does work.
Picture makePicture(int size, int cell, int hue) {
    Picture p;
    p.width = p.height = size;
    p.rgba.resize(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int cx = x % cell, cy = y % cell;
            int index = (y / cell) * (size / cell) + x / cell + hue;
            float dx = (cx + 0.5f) / cell - 0.5f, dy = (cy + 0.5f) / cell - 0.5f;
            float d = std::sqrt(dx * dx + dy * dy) * 2.0f;
            float alpha = std::clamp((1.0f - d) * 3.0f, 0.0f, 1.0f);
            uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            float r = 0.5f + 0.5f * std::sin(index * 1.3f), g = 0.5f + 0.5f * std::sin(index * 2.1f + 1.0f),
                  b = 0.5f + 0.5f * std::sin(index * 0.7f + 2.0f);
            px[0] = static_cast<uint8_t>(std::lround(r * alpha * 255));
            px[1] = static_cast<uint8_t>(std::lround(g * alpha * 255));
            px[2] = static_cast<uint8_t>(std::lround(b * alpha * 255));
            px[3] = static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    return p;
}

SceneSpec atlasScene() {
    SceneSpec scene{"2000 sprites, 1 atlas", {makePicture(256, 32, 0)}, {}};
    gSeed = 1;
    for (int i = 0; i < 2000; ++i) {
        SpriteSpec s;
        int cell = nextRandom(64);
        s.srcX = (cell % 8) * 32 + 4;
        s.srcY = (cell / 8) * 32 + 4;
        s.w = s.h = 24;
        s.x = nextRandom(kWidth - s.w);
        s.y = nextRandom(kHeight - s.h);
        scene.sprites.push_back(s);
    }
    return scene;
}

SceneSpec mixedScene() {
    SceneSpec scene{"500 sprites, 8 textures, mixed z", {}, {}};
    for (int t = 0; t < 8; ++t) scene.textures.push_back(makePicture(64, 64, t * 5));
    gSeed = 2;
    for (int i = 0; i < 500; ++i) {
        SpriteSpec s;
        s.texture = nextRandom(8);
        s.w = s.h = 48;
        s.srcX = s.srcY = 8;
        s.x = nextRandom(kWidth - s.w);
        s.y = nextRandom(kHeight - s.h);
        s.z = nextRandom(4) - 1;
        scene.sprites.push_back(s);
    }
    return scene;
}

// What the engine draws: global z ascending, tree order among equals.
std::vector<const SpriteSpec*> drawOrder(const SceneSpec& scene) {
    std::vector<const SpriteSpec*> order;
    for (const SpriteSpec& s : scene.sprites) order.push_back(&s);
    std::stable_sort(order.begin(), order.end(),
                     [](const SpriteSpec* a, const SpriteSpec* b) { return a->z < b->z; });
    return order;
}

// ---- the contenders ----

std::vector<uint8_t> flipRows(const std::vector<uint8_t>& bottomUp) {
    std::vector<uint8_t> out(bottomUp.size());
    const std::size_t row = kWidth * 4;
    for (int y = 0; y < kHeight; ++y) {
        std::copy_n(&bottomUp[static_cast<std::size_t>(kHeight - 1 - y) * row], row,
                    &out[static_cast<std::size_t>(y) * row]);
    }
    return out;
}

class Contender {
public:
    virtual ~Contender() = default;
    /// Makes the contender's context current.
    virtual void activate() = 0;
    /// One whole frame, ended by reading one pixel so the GPU work is done.
    virtual void drawFrame() = 0;
    /// The frame drawn once more, read whole (RGBA, top row first).
    virtual std::vector<uint8_t> readFrame() = 0;
    virtual std::string note() const = 0;
};

class Ours : public Contender {
public:
    Ours(const SceneSpec& spec, engine::HeadlessGLView* view) : view_(view) {
        view_->makeCurrent();
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(view_);
        view_->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::NO_BORDER);
        for (const Picture& p : spec.textures) {
            engine::RefPtr<engine::Texture2D> texture = engine::adoptRef(new engine::Texture2D());
            texture->initWithData(p.rgba.data(), p.width, p.height, engine::Texture2D::PixelFormat::RGBA8888,
                                  true);
            textures_.push_back(texture);
        }
        engine::Scene* scene = engine::Scene::create();
        for (const SpriteSpec& s : spec.sprites) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(
                textures_[static_cast<std::size_t>(s.texture)].get(), engine::Rect(s.srcX, s.srcY, s.w, s.h));
            sprite->setAnchorPoint(engine::Vec2(0, 0));
            sprite->setPosition(static_cast<float>(s.x), static_cast<float>(kHeight - s.y - s.h));
            sprite->setGlobalZOrder(static_cast<float>(s.z));
            scene->addChild(sprite);
        }
        director->runWithScene(scene);
    }
    ~Ours() override {
        view_->makeCurrent();
        engine::Director::getInstance()->reset();
    }
    void activate() override { view_->makeCurrent(); }
    void drawFrame() override {
        engine::Director::getInstance()->step(1.0f / 60.0f);
        view_->readPixels(0, 0, 1, 1);
    }
    std::vector<uint8_t> readFrame() override {
        drawFrame();
        return view_->readPixels(0, 0, kWidth, kHeight);
    }
    std::string note() const override {
        return std::to_string(engine::Director::getInstance()->getRenderer()->getDrawnBatches()) +
               " draw calls";
    }

private:
    engine::HeadlessGLView* view_;
    std::vector<engine::RefPtr<engine::Texture2D>> textures_;
};

class Sdl : public Contender {
public:
    explicit Sdl(const SceneSpec& spec) : order_(drawOrder(spec)) {
        window_ = SDL_CreateWindow("render_bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer_ == nullptr) {
            std::fprintf(stderr, "render_bench: no SDL renderer: %s\n", SDL_GetError());
            return;
        }
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer_, &info);
        driver_ = info.name;
        // The pictures are premultiplied, as in the engine: blend one / one minus source alpha.
        SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        for (const Picture& p : spec.textures) {
            SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                                     SDL_TEXTUREACCESS_STATIC, p.width, p.height);
            SDL_UpdateTexture(texture, nullptr, p.rgba.data(), p.width * 4);
            SDL_SetTextureBlendMode(texture, premultiplied);
            textures_.push_back(texture);
        }
    }
    ~Sdl() override {
        activate();
        for (SDL_Texture* texture : textures_) SDL_DestroyTexture(texture);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    bool ok() const { return renderer_ != nullptr; }
    // SDL believes its context is still current after another was made current behind its back: release
    // it, and the renderer makes its own current again (and re-sends its state) on the next call.
    void activate() override { SDL_GL_MakeCurrent(window_, nullptr); }
    void drawFrame() override {
        draw();
        SDL_Rect onePixel{0, kHeight - 1, 1, 1};
        uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer_, &onePixel, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
        SDL_RenderPresent(renderer_);
    }
    std::vector<uint8_t> readFrame() override {
        // Read before a present leaves the back buffer undefined.
        draw();
        std::vector<uint8_t> frame(static_cast<std::size_t>(kWidth) * kHeight * 4);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, frame.data(), kWidth * 4);
        SDL_RenderPresent(renderer_);
        return frame;
    }
    std::string note() const override { return "renderer \"" + driver_ + "\""; }

private:
    void draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const SpriteSpec* s : order_) {
            SDL_Rect src{s->srcX, s->srcY, s->w, s->h};
            SDL_Rect dst{s->x, s->y, s->w, s->h};
            SDL_RenderCopy(renderer_, textures_[static_cast<std::size_t>(s->texture)], &src, &dst);
        }
    }

    std::vector<const SpriteSpec*> order_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    std::string driver_;
};

// ---- the limit: one draw call ----

// The pictures side by side in one texture, so every sprite goes in one draw call with the plain program.
struct PackedAtlas {
    Picture picture;
    std::vector<int> offsetX; // where each picture starts
};

PackedAtlas pack(const std::vector<Picture>& pictures) {
    PackedAtlas atlas;
    for (const Picture& p : pictures) {
        atlas.offsetX.push_back(atlas.picture.width);
        atlas.picture.width += p.width;
        atlas.picture.height = std::max(atlas.picture.height, p.height);
    }
    atlas.picture.rgba.assign(static_cast<std::size_t>(atlas.picture.width) * atlas.picture.height * 4, 0);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& p = pictures[i];
        for (int y = 0; y < p.height; ++y) {
            std::copy_n(
                &p.rgba[static_cast<std::size_t>(y) * p.width * 4], p.width * 4,
                &atlas.picture
                     .rgba[(static_cast<std::size_t>(y) * atlas.picture.width + atlas.offsetX[i]) * 4]);
        }
    }
    return atlas;
}

// The limit (see SingleBatchLimit) on a context of its own.
class Limit : public Contender {
public:
    Limit(const SceneSpec& spec, engine::HeadlessGLView* view)
        : order_(drawOrder(spec)), atlas_(pack(spec.textures)), view_(view) {
        view_->makeCurrent();
        batch_ = std::make_unique<bench::SingleBatchLimit>(kWidth, kHeight, atlas_.picture);
        std::vector<uint16_t> indices;
        for (std::size_t i = 0; i < order_.size(); ++i) {
            auto b = static_cast<uint16_t>(i * 4);
            for (uint16_t k : {0, 1, 2, 3, 2, 1}) indices.push_back(static_cast<uint16_t>(b + k));
        }
        batch_->setIndices(indices);
        vertices_.resize(order_.size() * 4);
    }
    ~Limit() override {
        view_->makeCurrent();
        batch_.reset();
    }
    // The context is the limit's own: the state set up above stays.
    void activate() override { view_->makeCurrent(); }
    void drawFrame() override {
        draw();
        uint8_t pixel[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    }
    std::vector<uint8_t> readFrame() override {
        draw();
        std::vector<uint8_t> bottomUp(static_cast<std::size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        return flipRows(bottomUp);
    }
    std::string note() const override { return "1 draw call"; }

private:
    void draw() {
        const float atlasW = static_cast<float>(atlas_.picture.width);
        const float atlasH = static_cast<float>(atlas_.picture.height);
        for (std::size_t i = 0; i < order_.size(); ++i) {
            const SpriteSpec& s = *order_[i];
            float left = static_cast<float>(atlas_.offsetX[static_cast<std::size_t>(s.texture)] + s.srcX);
            float u0 = left / atlasW, v0 = static_cast<float>(s.srcY) / atlasH;
            float u1 = (left + s.w) / atlasW, v1 = static_cast<float>(s.srcY + s.h) / atlasH;
            float x0 = static_cast<float>(s.x), y0 = static_cast<float>(s.y);
            float x1 = x0 + s.w, y1 = y0 + s.h;
            vertices_[i * 4 + 0] = {x0, y0, u0, v0};
            vertices_[i * 4 + 1] = {x0, y1, u0, v1};
            vertices_[i * 4 + 2] = {x1, y0, u1, v0};
            vertices_[i * 4 + 3] = {x1, y1, u1, v1};
        }
        batch_->draw(vertices_);
    }

    std::vector<const SpriteSpec*> order_;
    PackedAtlas atlas_;
    engine::HeadlessGLView* view_;
    std::unique_ptr<bench::SingleBatchLimit> batch_;
    std::vector<bench::LimitVertex> vertices_;
};

// Frames per second of one round.
double round(Contender& contender) {
    using Clock = std::chrono::steady_clock;
    contender.activate();
    int frames = 0;
    Clock::time_point start = Clock::now();
    double elapsed = 0.0;
    while (elapsed < kSecondsPerRound || frames < 5) {
        contender.drawFrame();
        ++frames;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return frames / elapsed;
}

// The largest channel difference between two frames: a check that all three drew the same picture.
int maxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return 255;
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (i % 4 == 3) continue; // alpha of the default framebuffer differs by backend
        worst = std::max(worst, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    }
    return worst;
}

} // namespace

int main() {
    // SDL's renderer on its GLES2 backend with no display, batching on (a render-driver hint turns it off).
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "render_bench: SDL video: %s\n", SDL_GetError());
        return 1;
    }
    engine::RefPtr<engine::HeadlessGLView> oursView =
        engine::HeadlessGLView::create("render_bench", kWidth, kHeight);
    engine::RefPtr<engine::HeadlessGLView> limitView =
        engine::HeadlessGLView::create("limit", kWidth, kHeight);
    if (!oursView || !limitView) {
        std::fprintf(stderr, "render_bench: no headless GL view\n");
        return 1;
    }

    std::printf(
        "render_bench: %dx%d, best of %d rounds of %.2f s each, frames per second (higher is better)\n",
        kWidth, kHeight, kRounds, kSecondsPerRound);
    double worstVsSdl = 1e9, worstVsLimit = 1e9;
    int status = 0;
    for (const SceneSpec& spec : {atlasScene(), mixedScene()}) {
        std::printf("%s\n", spec.name);
        Ours ours(spec, oursView.get());
        Sdl sdl(spec);
        Limit limit(spec, limitView.get());
        if (!sdl.ok()) return 1;
        Contender* contenders[3] = {&ours, &sdl, &limit};
        const char* names[3] = {"ours", "sdl", "limit"};
        double best[3] = {0, 0, 0};
        for (Contender* c : contenders) {
            c->activate();
            for (int i = 0; i < kWarmupFrames; ++i) c->drawFrame();
        }
        for (int r = 0; r < kRounds; ++r) {
            for (int i = 0; i < 3; ++i) best[i] = std::max(best[i], round(*contenders[i]));
        }
        std::vector<uint8_t> frames[3];
        for (int i = 0; i < 3; ++i) {
            contenders[i]->activate();
            frames[i] = contenders[i]->readFrame();
            std::printf("  %-5s %8.1f fps  (%s)\n", names[i], best[i], contenders[i]->note().c_str());
        }
        int sdlDiff = maxDifference(frames[0], frames[1]), limitDiff = maxDifference(frames[0], frames[2]);
        std::printf("  same picture: largest channel difference from ours: sdl %d, limit %d\n", sdlDiff,
                    limitDiff);
        if (sdlDiff > 2 || limitDiff > 2) {
            std::fprintf(stderr, "render_bench: the contenders drew different pictures\n");
            status = 1;
        }
        double vsSdl = best[0] / best[1], vsLimit = best[0] / best[2];
        std::printf("  ratio_vs_sdl=%.2f ratio_vs_limit=%.2f\n", vsSdl, vsLimit);
        worstVsSdl = std::min(worstVsSdl, vsSdl);
        worstVsLimit = std::min(worstVsLimit, vsLimit);
        oursView->makeCurrent();
    }

    oursView->makeCurrent();
    engine::Director::getInstance()->reset();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::GLProgramCache::destroyInstance();
    engine::Director::getInstance()->setOpenGLView(nullptr);
    oursView->end();
    limitView->end();
    SDL_Quit();
    std::printf("(the ratios below are the worse of the two scenes)\n");
    std::printf("render ratio_vs_sdl=%.2f ratio_vs_limit=%.2f\n", worstVsSdl, worstVsLimit);
    return status;
}
