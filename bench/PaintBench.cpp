// paint_bench: strokes of brush stamps into a 1024 x 1024 canvas with a 64-point brush, for each brush type,
// drawn two ways on the same headless view:
//   ours   ScribbleNode::paint (the canvas, its paint engine and the renderer)
//   limit  a hand-written GLES2 loop: the same quads, the same program and blend, the same framebuffer,
//          one draw call per stamp as the canvas draws them; uniforms set once, only the stamp's place
//          changes, the vertices uploaded per stamp
// Every round ends with glFinish, so the rasterising is inside the time. llvmpipe renders on the CPU, so only
// the ratios mean anything, and only within one run.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Director.h"
#include "scribble/ScribbleNode.h"
#include "scribble/ScribbleUtil.h"

namespace {

constexpr int kCanvas = 1024;
// Also sets the stamp spacing: a quarter of the brush, 16 points.
constexpr int kBrush = 64;
constexpr int kSegments = 240;
// Contenders take turns in rounds and each keeps its best: other work on the machine then slows both alike.
constexpr int kRounds = 15;

using Seconds = std::chrono::duration<double>;

struct Segment {
    engine::Vec2 a, b;
};

// A wandering stroke over the canvas, segments of 40 to 200 points, fixed seed.
std::vector<Segment> strokes() {
    std::vector<Segment> out;
    uint32_t seed = 7;
    // A linear congruential generator whose unsigned arithmetic wraps modulo 2^32, giving the same
    // sequence on each run. The low 8 bits are dropped because they repeat with short periods.
    // From seed 7 the first state is 1025555898, shifted to 4006077, so next(628) returns 65 and
    // the first angle is 0.65 radians.
    auto next = [&seed](int bound) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) % static_cast<uint32_t>(bound));
    };
    engine::Vec2 at(512, 512);
    for (int i = 0; i < kSegments; ++i) {
        const float angle = next(628) / 100.0f;
        // Whole lengths from 40 to 199; the clamping below can shorten a segment that would cross
        // the canvas edge.
        const float length = 40 + next(160);
        engine::Vec2 to(at.x + std::cos(angle) * length, at.y + std::sin(angle) * length);
        to.x = std::clamp(to.x, 0.0f, static_cast<float>(kCanvas));
        to.y = std::clamp(to.y, 0.0f, static_cast<float>(kCanvas));
        out.push_back({at, to});
        // Starting the next segment from the clamped end keeps the stroke connected.
        at = to;
    }
    return out;
}

// Builds either the brush dab or the patterned picture used as the target, as tightly packed RGBA
// rows of size * 4 bytes.
engine::Texture2D* makeTexture(int size, bool brush) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            if (brush) {
                // A soft dab: opaque inside, fading at the rim, clear in the corners.
                const float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
                // Distance is measured in fractions of the texture: alpha is 1 up to 1/3 from the
                // centre and reaches 0 at 1/2. For a 64-texel brush that means opaque to about 21
                // texels and clear from 32.
                const float a = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * 6.0f, 0.0f, 1.0f);
                // Colour equals alpha, which is white in premultiplied form.
                p[0] = p[1] = p[2] = p[3] = static_cast<unsigned char>(std::lround(a * 255));
            } else {
                // At the 1024 texels used for the target, x / 4 runs from 0 to 255 and just fits a
                // byte; a larger size would wrap.
                p[0] = static_cast<unsigned char>(x / 4);
                p[1] = static_cast<unsigned char>(y / 4);
                p[2] = static_cast<unsigned char>(((x / 64) + (y / 64)) % 2 ? 220 : 40);
                // Alpha runs from 128 to 255, so the target is partly transparent but nowhere
                // fully clear.
                p[3] = static_cast<unsigned char>(128 + (x + y) % 128);
            }
        }
    }
    engine::Image image;
    image.initWithRawData(rgba.data(), rgba.size(), size, size);
    return engine::Texture2D::createWithImage(&image);
}

struct BrushCase {
    const char* name;
    Scribble::BrushType type;
};
const BrushCase kCases[] = {
    {"normal", Scribble::kBrushTypeNormal}, {"blend", Scribble::kBrushTypeBlend},
    {"alpha", Scribble::kBrushTypeAlpha},   {"fade", Scribble::kBrushTypeFade},
    {"clear", Scribble::kBrushTypeClear},
};

// Owns the canvas node, the textures and the GL buffers, and draws the same stroke through either
// path into the same framebuffer. Call prepare before each pass: it picks the brush type, records
// its blend and wipes the previous pass.
class Bench {
public:
    Bench() : segments_(strokes()) {
        node_ = ScribbleNode::create(engine::Size(kCanvas, kCanvas));
        node_->setPosition(kCanvas / 2, kCanvas / 2);  // picture coordinates are world coordinates
        brush_ = makeTexture(kBrush, true);
        target_ = makeTexture(kCanvas, false);
        node_->getScribble()->setBrush(brush_.get());
        engine::Sprite* target = engine::Sprite::createWithTexture(target_.get());
        target->setPosition(kCanvas / 2, kCanvas / 2);
        node_->useTarget(target);
        // The stamps the canvas makes, for the limit to make too.
        const float spacing = static_cast<float>(kBrush / 4);
        for (const Segment& s : segments_) {
            for (const engine::Vec2& p : ScribbleUtil::getInstance()->interpolate(s.a, s.b, spacing)) {
                // Stamp centres beyond the canvas are left out of the limit's work and of the
                // stamp count; centres exactly on an edge are kept.
                if (p.x >= 0 && p.y >= 0 && p.x <= kCanvas && p.y <= kCanvas) points_.push_back(p);
            }
        }
        // Comes after setBrush because it asks the scribble's brush for its program.
        setUpLimit();
    }
    // Needs the GL context to be current still, so a Bench has to be destroyed before the view is
    // ended.
    ~Bench() {
        glDeleteBuffers(2, buffers_);
    }

    std::size_t stamps() const { return points_.size(); }

    void prepare(const BrushCase& c) {
        node_->useBrush(c.type);
        engine::Sprite* brush = node_->getScribble()->getBrush();
        // Read after useBrush so that the limit blends as the brush type just selected does.
        blend_ = brush->getBlendFunc();
        // Strokes would otherwise pile up on the previous pass, and the two pictures could not be
        // compared.
        node_->getCanvas()->clear(0.2f, 0.4f, 0.6f, 1.0f);
    }

    double ours() {
        const auto start = std::chrono::steady_clock::now();
        for (const Segment& s : segments_) node_->paint(s.a, s.b);
        // GL may queue commands and return early; waiting here puts the drawing itself inside the
        // measured time.
        glFinish();
        return Seconds(std::chrono::steady_clock::now() - start).count();
    }

    double limit() {
        const auto start = std::chrono::steady_clock::now();
        engine::FrameBuffer* fb = node_->getCanvas()->getFrameBuffer();
        GLint previous = 0;
        // The canvas framebuffer is bound by hand below, so the current binding is kept and put
        // back at the end.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, fb->getFBO());
        glViewport(0, 0, kCanvas, kCanvas);
        glUseProgram(program_);
        const engine::Mat4 projection = engine::Renderer::orthographicProjection(kCanvas, kCanvas);
        // Uniform calls act on the program in use, hence after glUseProgram. A name the program
        // lacks yields location -1, which GL ignores silently.
        glUniformMatrix4fv(glGetUniformLocation(program_, "u_PMatrix"), 1, GL_FALSE, projection.m);
        glUniform1f(glGetUniformLocation(program_, "f_alpha_value_brush"), 0.0f);
        glUniform1f(glGetUniformLocation(program_, "f_alpha_value_target"), 0.0f);
        glUniform1f(glGetUniformLocation(program_, "v_solid_rate"), 1.0f);
        glUniform1i(glGetUniformLocation(program_, "v_solid_brush"), 1);
        glUniform1i(glGetUniformLocation(program_, "anti_aliasing_brush"), 0);
        glUniform2f(glGetUniformLocation(program_, "v_texSize_brush"), kBrush, kBrush);
        glUniform2f(glGetUniformLocation(program_, "v_texSize_target"), kCanvas, kCanvas);
        // Sampler values are texture unit numbers and must match the units bound below: brush on
        // 1, target on 2. Unit 0 gets the brush as well.
        glUniform1i(glGetUniformLocation(program_, "s_texture_brush"), 1);
        glUniform1i(glGetUniformLocation(program_, "s_texture_target"), 2);
        // Looked up once, outside the loop, since it is the one uniform that changes per stamp.
        const GLint place = glGetUniformLocation(program_, "v_texCoord_target");
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, brush_->getName());
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, target_->getName());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, brush_->getName());
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(blend_.src, blend_.dst);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        // Must be bound before the attribute pointers are set: each glVertexAttribPointer records
        // the buffer bound at that moment and takes its last argument as a byte offset into it.
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        for (GLuint attribute : {0u, 1u, 2u}) glEnableVertexAttribArray(attribute);
        const auto stride = static_cast<GLsizei>(sizeof(engine::Vertex));
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(engine::Vertex, x)));
        // Normalised, so the byte 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(engine::Vertex, color)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(engine::Vertex, u)));
        const float half = kBrush / 2.0f;
        engine::Vertex quad[4];
        for (engine::Vertex& v : quad) v.color = engine::Color4B(255, 255, 255, 255);
        for (const engine::Vec2& p : points_) {
            // The quad's top-left corner, measured down from the canvas top. A stamp at (100, 200)
            // gives x = 100 - 32 = 68 and y = 1024 - 232 = 792.
            glUniform2f(place, p.x - half, kCanvas - (p.y + half));
            quad[0].x = p.x - half, quad[0].y = p.y + half, quad[0].u = 0, quad[0].v = 0;  // tl
            quad[1].x = p.x - half, quad[1].y = p.y - half, quad[1].u = 0, quad[1].v = 1;  // bl
            quad[2].x = p.x + half, quad[2].y = p.y + half, quad[2].u = 1, quad[2].v = 0;  // tr
            quad[3].x = p.x + half, quad[3].y = p.y - half, quad[3].u = 1, quad[3].v = 1;  // br
            // Replaces the contents of the same buffer object, so the attribute pointers set above
            // stay valid.
            glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STREAM_DRAW);
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        }
        glFinish();
        // Taken after glFinish and before the framebuffer is restored, which leaves the restore
        // out of the time.
        const double seconds = Seconds(std::chrono::steady_clock::now() - start).count();
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        return seconds;
    }

    engine::RefPtr<engine::Image> picture() const { return engine::RefPtr<engine::Image>(node_->getCanvas()->newImage()); }

private:
    void setUpLimit() {
        program_ = node_->getScribble()->getBrush()->getGLProgram()->getProgram();
        glGenBuffers(2, buffers_);
        // Two triangles over corners stored as top-left, bottom-left, top-right, bottom-right;
        // 0-1-2 and 3-2-1 share the diagonal and wind the same way.
        const GLushort indices[6] = {0, 1, 2, 3, 2, 1};
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
    }

    std::vector<Segment> segments_;
    std::vector<engine::Vec2> points_;
    engine::RefPtr<ScribbleNode> node_;
    engine::RefPtr<engine::Texture2D> brush_;
    engine::RefPtr<engine::Texture2D> target_;
    // Refreshed by prepare for the current brush type and read by limit.
    engine::BlendFunc blend_;
    GLuint program_ = 0;
    GLuint buffers_[2] = {0, 0};
};

// A missing picture or a length mismatch counts as the largest possible difference, so it fails
// the check in main instead of passing as equal.
int maxDifference(const engine::Image* a, const engine::Image* b) {
    if (!a || !b || a->getDataLen() != b->getDataLen()) return 255;
    int worst = 0;
    for (std::size_t i = 0; i < a->getDataLen(); ++i) {
        worst = std::max(worst, std::abs(static_cast<int>(a->getData()[i]) - static_cast<int>(b->getData()[i])));
    }
    return worst;
}

} // namespace

// Sets up a headless view, checks for each brush type that both paths leave the same picture, then
// times them in turns. The exit code is 1 when there is no view or when a picture differs; a low
// ratio alone does not fail the run.
int main() {
    engine::RefPtr<engine::HeadlessGLView> view = engine::HeadlessGLView::create("paint_bench", 256, 256);
    if (!view) {
        std::fprintf(stderr, "paint_bench: no headless GL view\n");
        return 1;
    }
    view->makeCurrent();
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view.get());
    view->setDesignResolutionSize(256, 256, engine::ResolutionPolicy::SHOW_ALL);

    int status = 0;
    // Starts above any expected ratio, so the first brush type replaces it.
    double worstRatio = 1e9, worstRate = 0;
    {
        // The inner block ends the Bench, with its node, textures and buffers, before the caches
        // and the view are torn down.
        Bench bench;
        std::printf("paint_bench: %d x %d canvas, %d-point brush, %zu stamps a round, best of %d rounds\n", kCanvas,
                    kCanvas, kBrush, bench.stamps(), kRounds);
        for (const BrushCase& c : kCases) {
            // Best times in seconds, index 0 for the canvas and 1 for the limit; smaller wins.
            double best[2] = {1e9, 1e9};
            // The same strokes from the same canvas must leave the same picture.
            bench.prepare(c);
            bench.ours();
            engine::RefPtr<engine::Image> oursPicture = bench.picture();
            bench.prepare(c);
            bench.limit();
            engine::RefPtr<engine::Image> limitPicture = bench.picture();
            const int difference = maxDifference(oursPicture.get(), limitPicture.get());
            for (int r = 0; r < kRounds; ++r) {
                // Repeated before each timed pass and outside its clock, so the clear is not
                // charged to the drawing by the CPU timer.
                bench.prepare(c);
                best[0] = std::min(best[0], bench.ours());
                bench.prepare(c);
                best[1] = std::min(best[1], bench.limit());
            }
            const double oursRate = bench.stamps() / best[0], limitRate = bench.stamps() / best[1];
            // With equal stamp counts this is the limit's time over the canvas's: 0.05 s against
            // 0.04 s gives 0.80, and values above 1 mean the canvas was faster.
            const double ratio = oursRate / limitRate;
            std::printf("  %-6s ours %9.0f stamps/s  limit %9.0f stamps/s  ratio %.2f  same picture: largest "
                        "channel difference %d\n",
                        c.name, oursRate, limitRate, ratio, difference);
            // One step per channel is tolerated.
            if (difference > 1) {
                std::fprintf(stderr, "paint_bench: %s: the canvas and the limit drew different pictures\n", c.name);
                status = 1;
            }
            if (ratio < worstRatio) {
                worstRatio = ratio;
                // The rate reported at the end belongs to the brush type with the worst ratio,
                // which need not be the slowest one.
                worstRate = oursRate;
            }
        }
    }

    director->reset();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::GLProgramCache::destroyInstance();
    // The director lets go of the view before the view is ended.
    director->setOpenGLView(nullptr);
    view->end();
    std::printf("(the worst brush type)\n");
    std::printf("paint ratio_vs_limit=%.2f stamps_per_s=%.0f\n", worstRatio, worstRate);
    return status;
}
