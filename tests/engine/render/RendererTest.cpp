#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GLTestEnvironment.h"
#include "engine/core/Log.h"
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
