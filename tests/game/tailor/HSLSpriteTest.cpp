// The HSL sprite drawn and read back, its setters and range reports, and the program that passes values
// by uniform name.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Node.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/GLProgramUnifos.h"
#include "tailor/HSLSprite.h"

namespace {

// Checks the colour change by its result on screen: a picture of one colour is written to disk,
// loaded as a sprite, drawn for one frame, and a pixel is read back. The setter test works on the
// stored values and the log instead, without drawing. The last test leaves the sprite aside and
// builds its own shader program, where a name has to be attached before a value passed under it
// reaches the uniform, and reads the values back from that program.
class HSLSpriteTest : public tailortest::TailorTest {
protected:
    /// The colour the sprite draws `color` as, with the change `hsl`.
    engine::Color4B drawn(engine::Color4B color, HSLSprite::_HSL hsl) {
        // Textures are cached by path, so each call takes a new file name. With a reused name a
        // later case could get the colour of an earlier one.
        const std::string file = writePicture("solid-" + std::to_string(++pictures_) + ".png", 16, 16, color);
        HSLSprite* sprite = HSLSprite::createWithHSL(file, hsl);
        // EXPECT with a plain return, because GoogleTest's ASSERT macros work only in functions
        // that return void.
        EXPECT_NE(sprite, nullptr);
        if (sprite == nullptr) return {};
        sprite->setPosition(100, 100);
        engine::RefPtr<engine::Node> root = engine::Node::create();
        root->addChild(sprite);
        drawFrame(root.get());
        return pixel(100, 100);
    }

    int pictures_ = 0;
};

// Hue is an angle: red at 0 turned by 180 is cyan, and green at 120 turned by -120 is red. Without
// saturation, red keeps its lightness of one half, which is 128 in each channel. A grey has no hue
// and is treated as hue 0, so full saturation makes it red. Lightness is a plain sum and not the
// lightness of the HSL model: 50 adds about 128, so (0, 0, 100) becomes (128, 128, 228), where the
// model would give about (100, 100, 255). The tolerance of 3 allows for rounding.
TEST_F(HSLSpriteTest, TheChangeReadsBackAsTheShaderPromises) {
    const struct {
        const char* what;
        engine::Color4B in;
        HSLSprite::_HSL hsl;
        engine::Color4B out;
    } cases[] = {
        {"no change", {200, 60, 30, 255}, {0, 0, 0}, {200, 60, 30, 255}},
        {"hue 180 turns red to cyan", {255, 0, 0, 255}, {180, 0, 0}, {0, 255, 255, 255}},
        {"hue -120 turns green to red", {0, 255, 0, 255}, {-120, 0, 0}, {255, 0, 0, 255}},
        {"saturation -100 greys", {255, 0, 0, 255}, {0, -100, 0}, {128, 128, 128, 255}},
        {"saturation 100 saturates a grey to red", {128, 128, 128, 255}, {0, 100, 0}, {255, 0, 0, 255}},
        {"lightness 50 adds half to each channel", {0, 0, 100, 255}, {0, 0, 50}, {128, 128, 228, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_PRED3(gltest::near, drawn(c.in, c.hsl), c.out, 3);
    }
}

TEST_F(HSLSpriteTest, TintAndOpacityOfTheNodeDoNotReachThePicture) {
    const std::string file = writePicture("tinted.png", 16, 16, engine::Color4B(40, 160, 90, 255));
    HSLSprite* sprite = HSLSprite::createWithHSL(file, {});
    // An ordinary red tint would leave (40, 0, 0) of this picture, and opacity 60 would make it
    // faint. The pixel must show neither.
    sprite->setColor(engine::Color3B(255, 0, 0));
    sprite->setOpacity(60);
    sprite->setPosition(100, 100);
    engine::RefPtr<engine::Node> root = engine::Node::create();
    root->addChild(sprite);
    drawFrame(root.get());
    EXPECT_COLOR_NEAR(pixel(100, 100), engine::Color4B(40, 160, 90, 255));
}

TEST_F(HSLSpriteTest, SettersKeepTheOtherValuesAndOutOfRangeIsReportedButKept) {
    const std::string file = writePicture("plain.png", 4, 4, gltest::kWhite);
    HSLSprite* sprite = HSLSprite::createWithHSL(file, {});
    ASSERT_NE(sprite, nullptr);
    // Hue is kept in degrees, while saturation and lightness come in as percent and are kept as
    // fractions, so 50 reads back as 0.5. A setter for one value must not scale the others a
    // second time: setHue() must leave 0.5 and not 0.005.
    sprite->setHSL(0, 50, 0);
    sprite->setHue(90);
    EXPECT_FLOAT_EQ(sprite->getHue(), 90);
    EXPECT_FLOAT_EQ(sprite->getSaturation(), 0.5f);
    sprite->setLightness(-20);
    EXPECT_FLOAT_EQ(sprite->getLightness(), -0.2f);
    EXPECT_FLOAT_EQ(sprite->getSaturation(), 0.5f);

    // The capture starts after the valid calls, so the three range messages belong to the one call
    // that breaks all three ranges.
    engine::LogCapture log;
    sprite->setHSL(200, -150, 101);
    EXPECT_TRUE(log.contains("Assert failed: Hue Range--------->(-180.0f ~ 180.0f)"));
    EXPECT_TRUE(log.contains("Assert failed: Stauration Range-->(-100.0f ~ 100.0f)"));
    EXPECT_TRUE(log.contains("Assert failed: Lightness Range--->(-100.0f ~ 100.0f)"));
    EXPECT_TRUE(log.contains("function:setHSL"));
    EXPECT_FLOAT_EQ(sprite->getHue(), 200) << "used all the same";
    // Not clamped to -1: -150 percent is stored as -1.5.
    EXPECT_FLOAT_EQ(sprite->getSaturation(), -1.5f);

    EXPECT_EQ(HSLSprite::createWithHSL("no/such/fabric.png", {}), nullptr);
}

TEST_F(HSLSpriteTest, ValuesGoOnlyToAttachedUniforms) {
    // Every uniform takes part in the output colour, because a GLSL linker may drop an unused one,
    // and a dropped uniform has no location to write to or read from.
    const char* frag = R"(
        uniform float u_first;
        uniform float u_second;
        uniform vec2 u_pairs[2];
        uniform ivec3 u_counts;
        uniform mat3 u_turn;
        void main() {
            gl_FragColor = vec4(u_first + u_second + u_pairs[0].x + u_pairs[1].y, float(u_counts.y), u_turn[1][1], 1.0);
        }
    )";
    engine::RefPtr<GLProgramUnifos> program =
        GLProgramUnifos::createWithByteArrays(engine::Shaders::kPositionTextureColorVert, frag, "named uniforms");
    ASSERT_TRUE(program);
    program->use();
    // u_first exists but is left out here, and u_missing is attached but does not exist. Both must
    // report -1, the location at which OpenGL ignores a write.
    for (const char* name : {"u_second", "u_pairs[0]", "u_counts", "u_turn", "u_missing"}) program->attachUniform(name);
    EXPECT_EQ(program->getAttachedLocation("u_first"), -1);
    EXPECT_EQ(program->getAttachedLocation("u_missing"), -1);

    // Looks the location up in the program itself and not among the attached names, so it can also
    // read uniforms that were never attached. Sixteen floats hold the largest uniform, a 4 x 4
    // matrix.
    auto value = [&](const char* name, int index = 0) {
        float read[16] = {};
        EXPECT_TRUE(program->getUniformFloats(program->getUniformLocation(name), read)) << name;
        return read[index];
    };
    // Every uniform starts at zero; a name never attached must leave them all there.
    program->passUnifoValue1f("u_first", 9.0f);
    program->passUnifoValue1i("u_first", 9);
    program->passUnifoValueNfv("u_first", std::vector<float>{9.0f});
    // Several uniforms are read and not just u_first: if an unattached name gave location 0 and
    // not -1, the value would land in whichever uniform sits there.
    for (const char* name : {"u_first", "u_second", "u_pairs[0]", "u_turn", "u_PMatrix"}) EXPECT_FLOAT_EQ(value(name), 0.0f) << name;

    program->passUnifoValue1f("u_second", 2.5f);
    const float pairs[] = {1, 2, 3, 4};
    // Four floats are two vec2 elements. Reading u_pairs[0] back gives the first pair only, 1 and
    // 2.
    program->passUnifoValueNfvN("u_pairs[0]", pairs, 2, 2);
    program->passUnifoValueNiv("u_counts", std::vector<int>{4, 5, 6});
    // Nine floats make a 3 x 3 matrix. Element 4 is its centre, which is 5 whether the values are
    // taken by row or by column.
    program->passUnifoValueMatrixNfv("u_turn", std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9});
    program->passUnifoValue1f("u_missing", 1.0f);
    EXPECT_FLOAT_EQ(value("u_second"), 2.5f);
    EXPECT_FLOAT_EQ(value("u_pairs[0]", 0), 1.0f);
    EXPECT_FLOAT_EQ(value("u_pairs[0]", 1), 2.0f);
    EXPECT_FLOAT_EQ(value("u_counts", 1), 5.0f);
    EXPECT_FLOAT_EQ(value("u_turn", 4), 5.0f);
    EXPECT_FLOAT_EQ(value("u_first"), 0.0f);
    // A matrix of an unknown size writes nothing.
    program->passUnifoValueMatrixNfv("u_turn", std::vector<float>{0, 0, 0, 0, 0});
    EXPECT_FLOAT_EQ(value("u_turn", 4), 5.0f);
}

} // namespace
