/*
 * Draws a whole frame of textured triangles with one indexed draw call. The constructor binds the
 * program, texture and both buffers once, and the later methods upload and draw through those
 * bindings without setting them again. Another user of the same context would therefore break
 * them. Vertices are replaced on every draw, while indices stay until the next upload.
 */
#include "SingleBatchLimit.h"

#include <cstdio>
#include <string>

namespace bench {
namespace {

const char* const kLimitFragment =
    "precision mediump float;\n"
    "varying vec2 v_texCoord;\n"
    "uniform sampler2D u_texture;\n"
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }\n";

// Pixels (y down) to clip coordinates for the target's size, written into the source as constants.
std::string vertexSource(int width, int height) {
    char source[512];
    // For a width of 800 the divisor is 400.0, so x = 0 gives -1 and x = 800 gives 1; y is
    // subtracted from 1 to put row 0 at the top. One decimal holds half of any integer exactly and
    // keeps the literal a float, as GLSL ES does not convert ints.
    std::snprintf(source, sizeof source,
                  "attribute vec2 a_position;\n"
                  "attribute vec2 a_texCoord;\n"
                  "varying vec2 v_texCoord;\n"
                  "void main() {\n"
                  "  v_texCoord = a_texCoord;\n"
                  "  gl_Position = vec4(a_position.x / %.1f - 1.0, 1.0 - a_position.y / %.1f, 0.0, 1.0);\n"
                  "}\n",
                  width / 2.0, height / 2.0);
    return source;
}

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {0};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        std::fprintf(stderr, "limit: shader: %s\n", log);
    }
    return shader;
}

} // namespace

SingleBatchLimit::SingleBatchLimit(int width, int height, const Picture& atlas) {
    program_ = glCreateProgram();
    const std::string vertex = vertexSource(width, height);
    vs_ = compile(GL_VERTEX_SHADER, vertex.c_str());
    fs_ = compile(GL_FRAGMENT_SHADER, kLimitFragment);
    glAttachShader(program_, vs_);
    glAttachShader(program_, fs_);
    // Locations take effect at link time, so they are set before it; 0 and 1 match the attribute
    // pointers below.
    glBindAttribLocation(program_, 0, "a_position");
    glBindAttribLocation(program_, 1, "a_texCoord");
    glLinkProgram(program_);
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);

    glGenTextures(1, &texture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GLES2 needs edge clamping and a filter without mipmaps to sample a texture whose sides are
    // not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlas.width, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 atlas.rgba.empty() ? nullptr : atlas.rgba.data());

    glGenBuffers(2, buffers_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    // The attribute pointers capture the buffer bound here, and later uploads refill that same
    // buffer, so they stay valid.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(LimitVertex), reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(LimitVertex), reinterpret_cast<void*>(8));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // Colour is already multiplied by alpha: 0.5 at alpha 0.5 over 1.0 gives 0.5 + 1.0 * 0.5 =
    // 1.0.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
}

SingleBatchLimit::~SingleBatchLimit() {
    glDeleteBuffers(2, buffers_);
    glDeleteTextures(1, &texture_);
    glDeleteShader(vs_);
    glDeleteShader(fs_);
    glDeleteProgram(program_);
}

void SingleBatchLimit::setIndices(const std::vector<uint16_t>& indices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    // Until indices are set the count is 0, and a draw only clears.
    indexCount_ = static_cast<GLsizei>(indices.size());
}

void SingleBatchLimit::draw(const std::vector<LimitVertex>& vertices) {
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LimitVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
}

void SingleBatchLimit::draw(const std::vector<LimitVertex>& vertices, const std::vector<uint16_t>& indices) {
    // Replaces the list from setIndices, so a later draw with vertices alone uses these triangles.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
                 indices.data(), GL_STREAM_DRAW);
    indexCount_ = static_cast<GLsizei>(indices.size());
    draw(vertices);
}

} // namespace bench
