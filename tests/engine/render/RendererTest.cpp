#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GLTestEnvironment.h"
#include "engine/core/Log.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/GL.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"

using namespace engine;
using test::makeQuad;
using test::pixelAt;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kBlack(0, 0, 0, 255);

class RendererTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_NE(test::glView(), nullptr);
        renderer_ = std::make_unique<Renderer>(test::glView());
        white_ = test::solidTexture(Color4B(255, 255, 255, 255));
        other_ = test::solidTexture(Color4B(255, 255, 255, 255));
        renderer_->clear(Color4F(0, 0, 0, 1));
    }

    void addQuad(const Quad& quad, float z = 0.0f, Texture2D* texture = nullptr, GLProgramState* state = nullptr,
                 BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED) {
        renderer_->addCommand(QuadCommand(z, (texture ? texture : white_.get())->getName(), state, blend, &quad, 1));
    }

    struct Item {
        Quad quad;
        float z;
        Texture2D* texture;
    };
    /// Draws `items` gathered and then a command at a time, expects the two frames equal to the bit, and
    /// returns the draw calls of each.
    std::pair<std::size_t, std::size_t> drawBothWays(const std::vector<Item>& items) {
        auto frame = [&](bool oneAtATime) {
            renderer_->clear(Color4F(0, 0, 0, 1));
            std::vector<std::size_t> order(items.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
            if (oneAtATime) {
                std::stable_sort(order.begin(), order.end(),
                                 [&](std::size_t l, std::size_t r) { return items[l].z < items[r].z; });
            }
            for (std::size_t i : order) {
                addQuad(items[i].quad, items[i].z, items[i].texture);
                if (oneAtATime) renderer_->flush();
            }
            renderer_->render();
            std::size_t batches = renderer_->getDrawnBatches();
            return std::make_pair(batches, test::glView()->readPixels(0, 0, test::kViewSize, test::kViewSize));
        };
        auto gathered = frame(false);
        auto single = frame(true);
        EXPECT_TRUE(gathered.second == single.second) << "the gathered frame differs from the queue-order one";
        return {gathered.first, single.first};
    }

    std::unique_ptr<Renderer> renderer_;
    RefPtr<Texture2D> white_;
    RefPtr<Texture2D> other_;
};

GLProgram* colorProgram() {
    static const char* kFrag = "uniform vec4 u_color;\nvoid main() { gl_FragColor = u_color; }\n";
    static bool added = false;
    if (!added) {
        GLProgramCache::getInstance()->addGLProgram(
            GLProgram::createWithByteArrays(Shaders::kPositionTextureColorVert, kFrag, "test uniform colour"),
            "test uniform colour");
        added = true;
    }
    return GLProgramCache::getInstance()->getGLProgram("test uniform colour");
}

} // namespace

TEST_F(RendererTest, NeighbouringCommandsOfOneMaterialBecomeOneDrawCall) {
    struct Case {
        const char* what;
        std::function<void(RendererTest&)> queue;
        std::size_t batches;
    };
    Quad quad = makeQuad(10, 10, 4, 4);
    auto colorState = [](float green) {
        GLProgramState* state = GLProgramState::create(colorProgram());
        state->setUniformVec4("u_color", 0.0f, green, 0.0f, 1.0f);
        return state;
    };
    const Case cases[] = {
        {"2000 quads of one texture",
         [&](RendererTest& t) { for (int i = 0; i < 2000; ++i) t.addQuad(quad); }, 1},
        {"alternating textures",
         [&](RendererTest& t) {
             for (int i = 0; i < 2000; ++i) t.addQuad(quad, 0, i % 2 ? t.white_.get() : t.other_.get());
         },
         2000},
        {"two program states with the same values",
         [&](RendererTest& t) {
             t.addQuad(quad, 0, nullptr, colorState(1.0f));
             t.addQuad(quad, 0, nullptr, colorState(1.0f));
         },
         1},
        {"two program states with different values",
         [&](RendererTest& t) {
             t.addQuad(quad, 0, nullptr, colorState(1.0f));
             t.addQuad(quad, 0, nullptr, colorState(0.5f));
         },
         2},
        {"another blend",
         [&](RendererTest& t) {
             t.addQuad(quad);
             t.addQuad(quad, 0, nullptr, nullptr, BlendFunc::ADDITIVE);
         },
         2},
        {"a custom command between",
         [&](RendererTest& t) {
             t.addQuad(quad);
             t.renderer_->addCommand(CustomCommand(0, [] {}));
             t.addQuad(quad);
         },
         2},
        {"z brings separated draws together",
         [&](RendererTest& t) {
             t.addQuad(quad, 0, t.white_.get());
             t.addQuad(quad, 1, t.other_.get());
             t.addQuad(quad, 0, t.white_.get());
         },
         2},
        {"quads and triangles of one material",
         [&](RendererTest& t) {
             t.addQuad(quad);
             const uint16_t indices[] = {0, 1, 2};
             t.renderer_->addCommand(TrianglesCommand(0, t.white_->getName(), nullptr,
                                                      BlendFunc::ALPHA_PREMULTIPLIED, &quad.tl, 3, indices, 3));
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.queue(*this);
        renderer_->render();
        EXPECT_EQ(renderer_->getDrawnBatches(), c.batches);
        EXPECT_EQ(renderer_->getQueuedCommandCount(), 0u);
    }
    ASSERT_TRUE(GL_CHECK());
}

TEST_F(RendererTest, DrawsThatShareNoPixelJoinAnEarlierDrawCallOfTheirMaterial) {
    // Draws may change places to share a draw call with others of their material only where they share no
    // pixel; custom commands and draws that may land anywhere keep theirs. `a` and `b` are two textures; the view is 256 pixels wide, so boxes one pixel apart are disjoint.
    RefPtr<Texture2D> a = test::solidTexture(kRed);
    RefPtr<Texture2D> b = test::solidTexture(kBlue);
    GLProgram* shifting = [] {
        // The same stage but moving every vertex: the queued corners no longer say where it draws.
        static const char* kVert =
            "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
            "uniform mat4 u_PMatrix;\nvarying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
            "void main() { gl_Position = u_PMatrix * (a_position + vec4(60.0, 0.0, 0.0, 0.0));\n"
            "  v_fragmentColor = a_color; v_texCoord = a_texCoord; }\n";
        GLProgramCache* cache = GLProgramCache::getInstance();
        if (!cache->getGLProgram("test shifting")) {
            cache->addGLProgram(GLProgram::createWithByteArrays(kVert, Shaders::kPositionTextureColorFrag,
                                                                "test shifting"),
                                "test shifting");
        }
        return cache->getGLProgram("test shifting");
    }();
    ASSERT_NE(shifting, nullptr);
    struct Case {
        const char* what;
        std::function<void(RendererTest&)> queue;
        std::size_t batches;
    };
    auto quadAt = [](float x, float y) { return makeQuad(x, y, 20, 20); };
    const Case cases[] = {
        {"disjoint: the third joins the first",
         [&](RendererTest& t) {
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.addQuad(quadAt(40, 0), 0, b.get());
             t.addQuad(quadAt(80, 0), 0, a.get());
         },
         2},
        {"the third overlaps the second",
         [&](RendererTest& t) {
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.addQuad(quadAt(40, 0), 0, b.get());
             t.addQuad(quadAt(50, 10), 0, a.get());
         },
         3},
        {"the last overlaps a draw it would pass: both of its material go after the others",
         [&](RendererTest& t) {
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.addQuad(quadAt(40, 0), 0, b.get());
             t.addQuad(quadAt(80, 0), 0, b.get());
             t.addQuad(quadAt(90, 10), 0, a.get());
         },
         2},
        {"edges that touch count as shared pixels",
         [&](RendererTest& t) {
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.addQuad(quadAt(20, 0), 0, b.get());
             t.addQuad(quadAt(40, 0), 0, a.get());
         },
         3},
        {"a gap that sub-pixel snapping could close counts as shared pixels",
         [&](RendererTest& t) {
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.addQuad(makeQuad(20.01f, 0, 20, 20), 0, b.get());
             t.addQuad(makeQuad(40.02f, 0, 20, 20), 0, a.get());
         },
         3},
        {"one pixel apart is disjoint",
         [&](RendererTest& t) {
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.addQuad(quadAt(21, 0), 0, b.get());
             t.addQuad(quadAt(42, 0), 0, a.get());
         },
         2},
        {"a custom command is never passed",
         [&](RendererTest& t) {
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.renderer_->addCommand(CustomCommand(0, [] {}));
             t.addQuad(quadAt(40, 0), 0, b.get());
             t.addQuad(quadAt(80, 0), 0, a.get());
         },
         3},
        {"a draw with its own vertex stage is not passed",
         [&](RendererTest& t) {
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.addQuad(quadAt(40, 0), 0, b.get(), GLProgramState::create(shifting));
             t.addQuad(quadAt(80, 0), 0, a.get());
         },
         3},
        {"a draw with its own vertex stage does not move",
         [&](RendererTest& t) {
             GLProgramState* state = GLProgramState::create(shifting);
             t.addQuad(quadAt(0, 0), 0, a.get(), state);
             t.addQuad(quadAt(40, 0), 0, b.get());
             t.addQuad(quadAt(0, 40), 0, a.get(), state);
         },
         3},
        {"a stored projection uniform is not passed",
         [&](RendererTest& t) {
             GLProgram* standard = GLProgramCache::getInstance()->getGLProgram(kShader_PositionTextureColor);
             GLProgramState* state = GLProgramState::create(standard);
             state->setUniformMat4(GLProgram::kUniformPMatrix, Mat4::scale(0.01f, 0.01f, 1.0f));
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.addQuad(quadAt(40, 0), 0, b.get(), state);
             t.addQuad(quadAt(80, 0), 0, a.get());
         },
         3},
        {"a projection that divides by w is not passed",
         [&](RendererTest& t) {
             // w = 0.5 doubles the clip coordinates: the box (104, 64, 20, 20) lands on pixels
             // (80..120, 0..40), over the third draw, though its corners mapped without the divide would not.
             Mat4 halfW = t.renderer_->getProjection();
             halfW.m[15] = 0.5f;
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.renderer_->pushProjection(halfW);
             t.addQuad(makeQuad(104, 64, 20, 20), 0, b.get());
             t.renderer_->popProjection();
             t.addQuad(quadAt(80, 0), 0, a.get());
         },
         3},
        {"draws of another global z are passed the same way",
         [&](RendererTest& t) {
             t.addQuad(quadAt(0, 0), 0, a.get());
             t.addQuad(quadAt(40, 0), 1, b.get());
             t.addQuad(quadAt(80, 0), 2, a.get());
             t.addQuad(quadAt(45, 5), 3, a.get());
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.queue(*this);
        renderer_->render();
        EXPECT_EQ(renderer_->getDrawnBatches(), c.batches);
    }
    ASSERT_TRUE(GL_CHECK());
}

TEST_F(RendererTest, OverlappingDrawsKeepTheirOrderWhenOthersAreGathered) {
    // Red, blue over it, red over the blue, and two more reds elsewhere: the reds far away join the first
    // draw call, the one over the blue must not.
    RefPtr<Texture2D> red = test::solidTexture(kRed);
    RefPtr<Texture2D> blue = test::solidTexture(kBlue);
    addQuad(makeQuad(0, 0, 30, 30), 0, red.get());
    addQuad(makeQuad(20, 20, 30, 30), 0, blue.get());
    addQuad(makeQuad(100, 100, 30, 30), 0, red.get());
    addQuad(makeQuad(40, 40, 30, 30), 0, red.get());
    addQuad(makeQuad(200, 0, 30, 30), 0, red.get());
    renderer_->render();
    EXPECT_EQ(renderer_->getDrawnBatches(), 3u);
    EXPECT_EQ(pixelAt(10, 10), kRed);
    EXPECT_EQ(pixelAt(25, 25), kBlue);   // blue over the first red
    EXPECT_EQ(pixelAt(45, 45), kRed);    // the later red over the blue
    EXPECT_EQ(pixelAt(110, 110), kRed);
    EXPECT_EQ(pixelAt(210, 10), kRed);
}

TEST_F(RendererTest, GatheredDrawCallsDrawTheSamePictureAsTheQueueOrder) {
    // Many translucent quads of four textures over three global z values, so any change of order among
    // overlapping ones shows: the frame must match, to the bit, the one drawn a command at a time.
    std::vector<RefPtr<Texture2D>> textures;
    for (Color4B c : {Color4B(120, 0, 0, 160), Color4B(0, 100, 0, 128), Color4B(0, 0, 90, 200),
                      Color4B(60, 60, 0, 96)}) {
        textures.push_back(test::solidTexture(c));
    }
    uint32_t seed = 7;
    auto next = [&seed](int bound) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(bound));
    };
    std::vector<Item> items;
    for (int i = 0; i < 300; ++i) {
        float size = static_cast<float>(4 + next(24));
        items.push_back({makeQuad(static_cast<float>(next(240)), static_cast<float>(next(240)), size, size),
                         static_cast<float>(next(3)), textures[static_cast<std::size_t>(next(4))].get()});
    }
    auto [gatheredBatches, singleBatches] = drawBothWays(items);
    EXPECT_EQ(singleBatches, items.size());
    EXPECT_LT(gatheredBatches, singleBatches * 2 / 3);  // fewer draw calls than neighbours alone would give
}

TEST_F(RendererTest, ACrowdTooDenseToSortOutStillDrawsTheQueueOrderPicture) {
    // Past a few hundred earlier draws that a draw may overlap, it is not moved: the crowd on one spot
    // (and the scattered draws around it) must still give the frame drawn a command at a time.
    std::vector<RefPtr<Texture2D>> textures;
    for (Color4B c : {Color4B(120, 0, 0, 160), Color4B(0, 100, 0, 128), Color4B(0, 0, 90, 200)}) {
        textures.push_back(test::solidTexture(c));
    }
    std::vector<Item> items;
    for (int i = 0; i < 1500; ++i) {
        float at = static_cast<float>(i % 7);
        Quad quad = i % 5 == 0 ? makeQuad(static_cast<float>(i % 200), 200.0f, 6, 6) : makeQuad(at, at, 30, 30);
        items.push_back({quad, 0.0f, textures[static_cast<std::size_t>(i % 3)].get()});
    }
    auto [gatheredBatches, singleBatches] = drawBothWays(items);
    EXPECT_EQ(singleBatches, items.size());
    EXPECT_LT(gatheredBatches, singleBatches);
}

TEST_F(RendererTest, LargeBatchesSplitAtTheIndexLimitAndStillDrawEverything) {
    // 20000 quads (80000 vertices) do not fit 16-bit indices: two draws, the last quad in its place.
    std::vector<Quad> quads(20000, makeQuad(0, 0, 1, 1, Color4B(0, 80, 0, 255)));
    quads.back() = makeQuad(100, 100, 10, 10, kRed);
    renderer_->addCommand(QuadCommand(0, white_->getName(), nullptr, BlendFunc::DISABLE, quads.data(), quads.size()));
    renderer_->render();
    EXPECT_EQ(renderer_->getDrawnBatches(), 2u);
    EXPECT_EQ(renderer_->getDrawnVertices(), 80000u);
    EXPECT_EQ(pixelAt(105, 105), kRed);
    EXPECT_EQ(pixelAt(0, 0), Color4B(0, 80, 0, 255));
}

TEST_F(RendererTest, GlobalZOrdersDrawsAndQueueOrderBreaksTies) {
    // Queued first but higher z: drawn last, so on top.
    addQuad(makeQuad(0, 0, 40, 40, kRed), 1.0f);
    addQuad(makeQuad(20, 20, 40, 40, kBlue), 0.0f);
    // Equal z: the later one is on top.
    addQuad(makeQuad(100, 0, 40, 40, kBlue), -5.0f);
    addQuad(makeQuad(120, 20, 40, 40, kRed), -5.0f);
    renderer_->render();
    EXPECT_EQ(pixelAt(30, 30), kRed);
    EXPECT_EQ(pixelAt(50, 50), kBlue);
    EXPECT_EQ(pixelAt(130, 30), kRed);
    EXPECT_EQ(pixelAt(105, 5), kBlue);
}

TEST_F(RendererTest, ManyGlobalZValuesSortLikeFew) {
    // Thirty quads on one spot: the one on top is the last queued of the highest z, whether the frame has
    // few distinct z values or many.
    for (int values : {8, 12}) {
        SCOPED_TRACE(values);
        renderer_->clear(Color4F(0, 0, 0, 1));
        int top = -1;
        for (int i = 0; i < 30; ++i) {
            int z = (i * 5) % values;  // the last queued is not of the highest z
            if (z == values - 1) top = i;
            Color4B color(static_cast<uint8_t>(i * 8), 0, 0, 255);
            addQuad(makeQuad(0, 0, 10, 10, color), static_cast<float>(z));
        }
        renderer_->render();
        EXPECT_EQ(pixelAt(5, 5), Color4B(static_cast<uint8_t>(top * 8), 0, 0, 255));
    }
}

TEST_F(RendererTest, QuadsAfterTrianglesLandWhereQueued) {
    // A quad, three triangle vertices of its texture, quads of another texture, then both again: however
    // quads and triangles share draw calls, every quad's indices must address its own corners.
    const uint16_t indices[] = {0, 1, 2};
    addQuad(makeQuad(150, 0, 10, 10, Color4B(0, 255, 0, 255)));  // quads first, then triangles join them
    Quad triangle = makeQuad(0, 0, 20, 20, kRed);
    renderer_->addCommand(TrianglesCommand(0, white_->getName(), nullptr, BlendFunc::ALPHA_PREMULTIPLIED,
                                           &triangle.tl, 3, indices, 3));
    addQuad(makeQuad(40, 0, 10, 10, kBlue), 0, other_.get());
    addQuad(makeQuad(60, 0, 10, 10, Color4B(0, 255, 0, 255)), 0, other_.get());
    Quad second = makeQuad(80, 0, 20, 20, kRed);
    renderer_->addCommand(TrianglesCommand(0, white_->getName(), nullptr, BlendFunc::ALPHA_PREMULTIPLIED,
                                           &second.tl, 3, indices, 3));
    addQuad(makeQuad(120, 0, 10, 10, kBlue));
    renderer_->render();
    EXPECT_EQ(renderer_->getDrawnBatches(), 2u);
    EXPECT_EQ(pixelAt(2, 10), kRed);  // the triangle tl, bl, tr covers the left edge
    EXPECT_EQ(pixelAt(45, 5), kBlue);
    EXPECT_EQ(pixelAt(65, 5), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixelAt(82, 10), kRed);
    EXPECT_EQ(pixelAt(125, 5), kBlue);
    EXPECT_EQ(pixelAt(155, 5), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixelAt(30, 5), kBlack);
    ASSERT_TRUE(GL_CHECK());
}

TEST_F(RendererTest, UntintedQuadsShowTheTexelAndTintedOnesTheProduct) {
    // Untinted draws (every vertex colour opaque white) skip the multiply; the texel must come out
    // unchanged, and any other colour, also in the same draw call, must still tint.
    RefPtr<Texture2D> texel = test::solidTexture(Color4B(200, 120, 40, 255));
    const Color4B half(128, 128, 128, 255), almost(255, 255, 255, 128);
    addQuad(makeQuad(0, 0, 10, 10), 0, texel.get(), nullptr, BlendFunc::DISABLE);
    addQuad(makeQuad(20, 0, 10, 10, half), 0, texel.get(), nullptr, BlendFunc::DISABLE);
    addQuad(makeQuad(40, 0, 10, 10, almost), 0, texel.get(), nullptr, BlendFunc::DISABLE);
    renderer_->render();
    EXPECT_EQ(renderer_->getDrawnBatches(), 1u);
    addQuad(makeQuad(60, 0, 10, 10), 0, texel.get(), nullptr, BlendFunc::DISABLE);
    renderer_->render();
    addQuad(makeQuad(100, 0, 10, 10, almost), 0, texel.get(), nullptr, BlendFunc::DISABLE);
    renderer_->render();
    EXPECT_NEAR(pixelAt(105, 5).a, 128, 1);  // drawn alone: only its alpha is not white
    EXPECT_EQ(pixelAt(5, 5), Color4B(200, 120, 40, 255));
    EXPECT_EQ(pixelAt(65, 5), Color4B(200, 120, 40, 255));
    Color4B tinted = pixelAt(25, 5);
    EXPECT_NEAR(tinted.r, 100, 1);
    EXPECT_NEAR(tinted.g, 60, 1);
    EXPECT_NEAR(tinted.b, 20, 1);
    EXPECT_NEAR(pixelAt(45, 5).a, 128, 1);
    // A program state with a uniform of its own is drawn with its program, even over white vertices.
    GLProgramState* green = GLProgramState::create(colorProgram());
    green->setUniformVec4("u_color", 0.0f, 1.0f, 0.0f, 1.0f);
    addQuad(makeQuad(80, 0, 10, 10), 0, texel.get(), green, BlendFunc::DISABLE);
    renderer_->render();
    EXPECT_EQ(pixelAt(85, 5), Color4B(0, 255, 0, 255));
    ASSERT_TRUE(GL_CHECK());
}

TEST_F(RendererTest, CustomCommandRunsInQueueOrderBetweenDraws) {
    std::vector<std::string> order;
    Color4B seenLeft, seenRight;
    addQuad(makeQuad(0, 0, 10, 10, kRed));
    renderer_->addCommand(CustomCommand(0, [&] {
        order.push_back("probe");
        seenLeft = pixelAt(5, 5);
        seenRight = pixelAt(25, 5);
        // Whatever a custom command leaves behind, the draws after it get their own state back.
        glUseProgram(0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDisableVertexAttribArray(GLProgram::kVertexAttribColor);
    }));
    renderer_->addCommand(CustomCommand(0, [&] {
        // A flush inside a custom command draws what it queued and replaces the uploaded vertices.
        order.push_back("nested flush");
        addQuad(makeQuad(40, 0, 10, 10, Color4B(0, 255, 0, 255)));
        renderer_->flush();
    }));
    addQuad(makeQuad(20, 0, 10, 10, kBlue));
    renderer_->addCommand(CustomCommand(-1, [&] { order.push_back("first by z"); }));
    renderer_->render();
    EXPECT_EQ(order, (std::vector<std::string>{"first by z", "probe", "nested flush"}));
    EXPECT_EQ(seenLeft, kRed);
    EXPECT_EQ(seenRight, kBlack);
    EXPECT_EQ(pixelAt(25, 5), kBlue);
    EXPECT_EQ(pixelAt(45, 5), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixelAt(5, 5), kRed);
    ASSERT_TRUE(GL_CHECK());
}

TEST_F(RendererTest, DepthTestOnDemandHidesFartherDraws) {
    // With the 2D projection a larger z is nearer.
    for (bool depth : {false, true}) {
        SCOPED_TRACE(depth ? "depth test" : "painter's order");
        renderer_->setDepthTest(depth);
        renderer_->clear(Color4F(0, 0, 0, 1));
        addQuad(makeQuad(0, 0, 20, 20, kRed, 10.0f));
        addQuad(makeQuad(10, 10, 20, 20, kBlue, -10.0f));
        renderer_->render();
        EXPECT_EQ(pixelAt(15, 15), depth ? kRed : kBlue);
        EXPECT_EQ(pixelAt(25, 25), kBlue);
    }
    renderer_->setDepthTest(false);
}

TEST_F(RendererTest, CommandsKeepTheProjectionTheyWereAddedUnder) {
    Mat4 projection;
    // Pushed projection doubles everything: a quad at (10,10) size 10 lands at (20,20) size 20.
    renderer_->pushProjection(renderer_->getProjection() * Mat4::scale(2, 2, 1));
    addQuad(makeQuad(10, 10, 10, 10, kRed));
    renderer_->addCommand(CustomCommand(0, [&] { projection = renderer_->getProjection(); }));
    renderer_->popProjection();
    addQuad(makeQuad(100, 100, 10, 10, kBlue));
    renderer_->render();
    EXPECT_EQ(pixelAt(35, 35), kRed);
    EXPECT_EQ(pixelAt(15, 15), kBlack);
    EXPECT_EQ(pixelAt(105, 105), kBlue);
    EXPECT_EQ(projection, Renderer::orthographicProjection(test::kViewSize, test::kViewSize) * Mat4::scale(2, 2, 1));
}

TEST_F(RendererTest, ScissorInPointsFollowsTheDesignScaleAndNests) {
    HeadlessGLView* view = test::glView();
    // Half the frame as design: one point is two pixels.
    view->setDesignResolutionSize(test::kViewSize / 2, test::kViewSize / 2, ResolutionPolicy::NO_BORDER);
    renderer_->pushScissor(Rect(0, 0, 64, 64));
    renderer_->pushScissor(Rect(32, 0, 64, 16));
    EXPECT_TRUE(renderer_->isScissorEnabled());
    EXPECT_EQ(renderer_->getScissorRect(), Rect(32, 0, 32, 16));
    renderer_->clear(Color4F(1, 0, 0, 1));
    renderer_->popScissor();
    EXPECT_EQ(renderer_->getScissorRect(), Rect(0, 0, 64, 64));
    renderer_->popScissor();
    EXPECT_FALSE(renderer_->isScissorEnabled());
    view->setDesignResolutionSize(test::kViewSize, test::kViewSize, ResolutionPolicy::NO_BORDER);

    EXPECT_EQ(pixelAt(70, 10), kRed);    // inside (64..128, 0..32) in pixels
    EXPECT_EQ(pixelAt(60, 10), kBlack);  // left of it
    EXPECT_EQ(pixelAt(70, 40), kBlack);  // above it
    EXPECT_EQ(pixelAt(130, 10), kBlack);
}

TEST_F(RendererTest, DrawingMidFrameFromATouchHandlerIsAFlush) {
    addQuad(makeQuad(0, 0, 10, 10, kRed));
    EXPECT_EQ(renderer_->getQueuedCommandCount(), 1u);
    renderer_->flush();
    EXPECT_EQ(renderer_->getQueuedCommandCount(), 0u);
    EXPECT_EQ(pixelAt(5, 5), kRed);
    addQuad(makeQuad(20, 0, 10, 10, kRed));
    renderer_->render();
    // The frame counts the flush as well as what render drew.
    EXPECT_EQ(renderer_->getDrawnBatches(), 2u);
}

TEST_F(RendererTest, AFrameCountsItsDistinctTexturesAndShowsItsScreenDrawsToTheObserver) {
    // Two textures over one spot in turn: three draw calls of two textures. A draw into a render target
    // counts too, but only the screen's draw calls are shown, with their own vertices and texture.
    RefPtr<FrameBuffer> target = FrameBuffer::create(32, 32);
    ASSERT_TRUE(target);
    struct Seen {
        unsigned int texture;
        uint32_t vertices;
        bool quadPattern;
        float firstX;
    };
    std::vector<Seen> seen;
    renderer_->setDrawObserver([&seen](const Renderer::DrawRecord& record) {
        seen.push_back({record.texture, record.vertexCount, record.indices == nullptr, record.vertices[0].x});
        EXPECT_EQ(record.indexCount, record.vertexCount / 4 * 6);
    });
    addQuad(makeQuad(0, 0, 20, 20), 0, white_.get());
    addQuad(makeQuad(10, 10, 20, 20), 0, other_.get());
    addQuad(makeQuad(5, 5, 20, 20), 0, white_.get());
    addQuad(makeQuad(100, 100, 20, 20), 0, white_.get());  // joins the first draw call
    renderer_->pushRenderTarget(target.get());
    addQuad(makeQuad(0, 0, 8, 8), 0, other_.get());
    renderer_->popRenderTarget();
    renderer_->render();
    EXPECT_EQ(renderer_->getDrawnBatches(), 4u);
    EXPECT_EQ(renderer_->getDrawnTextures(), 2u);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].texture, white_->getName());
    EXPECT_EQ(seen[0].vertices, 8u);
    EXPECT_TRUE(seen[0].quadPattern);
    EXPECT_EQ(seen[1].texture, other_->getName());
    EXPECT_FLOAT_EQ(seen[1].firstX, 10.0f);
    EXPECT_EQ(seen[2].texture, white_->getName());
    EXPECT_EQ(seen[2].vertices, 4u);
    EXPECT_FLOAT_EQ(seen[2].firstX, 5.0f);

    // The next frame starts its counts afresh; without an observer nothing is shown.
    renderer_->setDrawObserver({});
    addQuad(makeQuad(0, 0, 20, 20), 0, other_.get());
    renderer_->render();
    EXPECT_EQ(renderer_->getDrawnBatches(), 1u);
    EXPECT_EQ(renderer_->getDrawnTextures(), 1u);
    EXPECT_EQ(seen.size(), 3u);
}
