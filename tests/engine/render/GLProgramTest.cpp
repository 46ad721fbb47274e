/*
 * Covers shader programs from source text to drawn pixels: the precision line, compile errors,
 * uniform lookup, typed writes and the uniform values a GLProgramState carries into a draw. Values
 * set on a state are applied when the renderer draws its batch, while the setUniformLocation calls
 * write straight to the program. Refusals and build failures show up as log lines, which the tests
 * count with LogCapture. Whatever compiles or draws first checks that the shared view exists.
 */
#include <gtest/gtest.h>

#include "GLTestEnvironment.h"
#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"

using namespace engine;
using test::makeQuad;
using test::pixelAt;

TEST(GLProgramTest, UniformsFromTheProgramStateReachTheDraw) {
    ASSERT_NE(test::glView(), nullptr);
    // The colour comes from a uniform, tinted by a second texture on unit 1.
    const char* frag = R"(
        uniform vec4 u_color;
        uniform sampler2D u_mask;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = u_color * texture2D(u_mask, v_texCoord); }
    )";
    RefPtr<GLProgram> program = GLProgram::createWithByteArrays(Shaders::kPositionTextureColorVert, frag, "tint");
    ASSERT_TRUE(program);
    EXPECT_GE(program->getUniformLocation("u_color"), 0);
    // -1 is GL's own answer for a name that is not an active uniform.
    EXPECT_EQ(program->getUniformLocation("u_missing"), -1);

    // The half-strength green makes the mask visible in the result: a draw that ignored the
    // texture would give green 255 instead of 128.
    RefPtr<Texture2D> mask = test::solidTexture(Color4B(255, 128, 255, 255));
    RefPtr<GLProgramState> state = GLProgramState::create(program.get());
    state->setUniformVec4("u_color", Color4F(0, 1, 1, 1));
    state->setUniformTexture("u_mask", mask.get());
    EXPECT_EQ(state->getUniformCount(), 2u);

    Renderer renderer(test::glView());
    renderer.clear();
    Quad quad = makeQuad(0, 0, 20, 20);
    // The texture argument is 0 because this shader samples only u_mask, which comes from the
    // state.
    renderer.addCommand(QuadCommand(0, 0, state.get(), BlendFunc::DISABLE, &quad, 1));
    // Values are read when the batch is drawn, not when it is queued.
    state->setUniformVec4("u_color", Color4F(1, 1, 0, 1));
    renderer.render();
    // With the later colour (1, 1, 0) times the mask (1, 128/255, 1) the pixel is 255, 128, 0. The
    // colour set before queuing would have given 0, 128, 255.
    Color4B drawn = pixelAt(10, 10);
    EXPECT_EQ(drawn.r, 255);
    EXPECT_NEAR(drawn.g, 128, 1);
    EXPECT_EQ(drawn.b, 0);
    EXPECT_TRUE(GL_CHECK());

    // A clone starts with equal contents and so an equal hash, but must have its own storage:
    // changing only the alpha in the copy makes the two differ.
    RefPtr<GLProgramState> copy = state->clone();
    EXPECT_EQ(copy->getContentHash(), state->getContentHash());
    EXPECT_TRUE(copy->hasSameContents(*state));
    copy->setUniformVec4("u_color", Color4F(1, 1, 0, 0.5f));
    EXPECT_FALSE(copy->hasSameContents(*state));
    EXPECT_NE(copy->getContentHash(), state->getContentHash());
}

TEST(GLProgramTest, RefusedUniformsLogOncePerName) {
    ASSERT_NE(test::glView(), nullptr);
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgramName(kShader_PositionTextureColorAlphaTest);
    ASSERT_NE(state, nullptr);
    // Works on a separate state, so the value set below does not stay behind in the one shared
    // under this program's name.
    RefPtr<GLProgramState> own = GLProgramState::create(state->getGLProgram());
    LogCapture capture;
    own->setUniformFloat("u_nothing", 1.0f);
    own->setUniformFloat("u_nothing", 2.0f);
    own->setUniformInt("u_alphaValue", 1);  // declared float
    own->setUniformFloat("u_alphaValue", 0.5f);
    // One line for u_nothing, although it was tried twice, and one for the int written to a float
    // uniform.
    EXPECT_EQ(capture.lines().size(), 2u);
    // Refused values are not stored, and an earlier refusal does not block a later write of the
    // right type: only the 0.5 counts.
    EXPECT_EQ(own->getUniformCount(), 1u);
}

TEST(GLProgramTest, BrokenShaderFailsWithOneLineNamingIt) {
    ASSERT_NE(test::glView(), nullptr);
    LogCapture capture;
    // The vertex shader is a working one, so the failure has to come from the undeclared name in
    // the fragment shader. The last argument is the label expected in the log line.
    GLProgram* program = GLProgram::createWithByteArrays(Shaders::kPositionColorVert,
                                                         "void main() { gl_FragColor = no_such_value; }",
                                                         "broken fill");
    EXPECT_EQ(program, nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].tag, "shader");
    EXPECT_NE(capture.lines()[0].message.find("fragment shader of broken fill"), std::string::npos);
    EXPECT_NE(capture.lines()[0].message.find("no_such_value"), std::string::npos) << capture.lines()[0].message;
}

TEST(GLProgramTest, PrecisionLineIsAddedOnlyWhereMissing) {
    struct Case {
        const char* source;
        const char* expected;
    };
    // The line may not simply go at the front: GLSL wants #version first and #extension before
    // other code, so it is inserted after both. A precision statement counts as present even with
    // extra spaces or inside an #ifdef, and the source then stays as it is.
    const Case cases[] = {
        {"void main() {}", "precision mediump float;\nvoid main() {}"},
        {"precision highp float;\nvoid main() {}", "precision highp float;\nvoid main() {}"},
        {"#version 100\n#extension GL_OES_standard_derivatives : enable\nvoid main() {}",
         "#version 100\n#extension GL_OES_standard_derivatives : enable\nprecision mediump float;\nvoid main() {}"},
        {"#ifdef GL_ES\nprecision lowp   float;\n#endif\nvoid main() {}",
         "#ifdef GL_ES\nprecision lowp   float;\n#endif\nvoid main() {}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GLProgram::withPrecisionPrologue(c.source), c.expected);
    }
    // The standard programs all build with it.
    ASSERT_NE(test::glView(), nullptr);
    // A cache made just for this test, so the standard programs are built here and not found ready
    // in the shared instance.
    GLProgramCache cache;
    EXPECT_TRUE(cache.loadDefaultGLPrograms());
    for (const char* name : {kShader_PositionTextureColor, kShader_PositionTextureColorAlphaTest,
                             kShader_PositionColor, kShader_Label}) {
        EXPECT_NE(cache.getGLProgram(name), nullptr) << name;
    }
}

// Writes of every width and kind land in the uniform they name and nowhere else.
TEST(GLProgramTest, VectorIntAndMatrixWritesReadBack) {
    ASSERT_NE(test::glView(), nullptr);
    // Every uniform feeds the output, because the linker may drop unused ones and their location
    // would then be -1.
    const char* frag = R"(
        uniform float u_f1;
        uniform vec2 u_f2;
        uniform vec3 u_f3;
        uniform vec4 u_f4;
        uniform ivec2 u_i2;
        uniform mat2 u_m2;
        uniform mat3 u_m3;
        varying vec2 v_texCoord;
        void main() {
            gl_FragColor = vec4(u_f1 + u_f2.x + u_f3.y + u_f4.z + float(u_i2.y) + u_m2[1][0] + u_m3[2][2]);
        }
    )";
    RefPtr<GLProgram> program = GLProgram::createWithByteArrays(Shaders::kPositionTextureColorVert, frag, "widths");
    ASSERT_TRUE(program);
    // Plain glUniform calls write to the program in use, so it has to be made current before the
    // writes below.
    program->use();
    const float values[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const int ints[2] = {7, -3};
    struct Case {
        const char* name;
        int components; // floats per vector, or the side of a matrix
        bool matrix;
        int expected;   // how many values read back equal `values`
    };
    // A vector returns as many values as it has components and a matrix its side squared, so u_m3
    // compares 3 * 3 = 9 values.
    const Case cases[] = {{"u_f1", 1, false, 1}, {"u_f2", 2, false, 2}, {"u_f3", 3, false, 3},
                          {"u_f4", 4, false, 4}, {"u_m2", 2, true, 4},  {"u_m3", 3, true, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int location = program->getUniformLocation(c.name);
        ASSERT_GE(location, 0);
        if (c.matrix) {
            program->setUniformLocationWithMatrices(location, c.components, values);
        } else {
            program->setUniformLocationWithFloats(location, c.components, values);
        }
        // Zeroed for each case, so values left from the case before cannot pass for a successful
        // read.
        float out[16] = {};
        ASSERT_TRUE(program->getUniformFloats(location, out));
        for (int i = 0; i < c.expected; ++i) EXPECT_EQ(out[i], values[i]) << "value " << i;
    }
    // A width the call does not know writes nothing.
    const int f4 = program->getUniformLocation("u_f4");
    // The source starts at values[4], which is 5, so a write that went through after all would
    // turn the leading 1 into 5.
    program->setUniformLocationWithFloats(f4, 5, values + 4);
    program->setUniformLocationWithMatrices(program->getUniformLocation("u_m2"), 5, values + 4);
    float out[16] = {};
    program->getUniformFloats(f4, out);
    EXPECT_EQ(out[0], 1.0f);
    program->getUniformFloats(program->getUniformLocation("u_m2"), out);
    EXPECT_EQ(out[0], 1.0f);

    const int i2 = program->getUniformLocation("u_i2");
    program->setUniformLocationWithInts(i2, 2, ints);
    GLint readInts[2] = {};
    // Read with GL directly, as integers; the -3 also shows that the sign is kept.
    glGetUniformiv(program->getProgram(), i2, readInts);
    EXPECT_EQ(readInts[0], 7);
    EXPECT_EQ(readInts[1], -3);
    // A location of -1 must be reported as a failed read.
    EXPECT_FALSE(program->getUniformFloats(-1, out));
    EXPECT_TRUE(GL_CHECK());
}
