/*
 * Compiles and links a vertex and a fragment shader, records the active uniforms by name, and
 * sends uniform values to GL. The create functions end in initWithByteArrays(), which swaps in the
 * new program only after the link has succeeded. Name lookups are answered from the recorded map
 * without asking GL. The uniform setters write to whichever program is current, so use() must be
 * called on this one first, whereas getUniformFloats() reads from this program whether it is
 * current or not.
 */
#include "engine/render/GLProgram.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Mat4.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GL.h"
#include "engine/render/Shaders.h"

namespace engine {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length includes the terminating NUL, so 1 means an empty log.
    if (length <= 1) return "(no log)";
    std::string text(static_cast<std::size_t>(length), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, &text[0]);
    } else {
        glGetShaderInfoLog(object, length, nullptr, &text[0]);
    }
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// Returns 0 after logging a failure. Otherwise the caller owns the shader and must delete it.
GLuint compile(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Starting from GL_FALSE means that a query GL rejects, as for a shader that could not be
    // created, counts as a failed compile.
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        ENGINE_LOG_ERROR("shader", "cannot compile the %s shader of %s: %s",
                         stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name.c_str(),
                         infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// at may equal text.size(), which gives false for a non-empty prefix, but must not pass it, or
// compare() throws std::out_of_range.
bool startsWith(const std::string& text, std::size_t at, const char* prefix) {
    return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Looks for "precision", a qualifier and "float" with blanks between. In "precision mediump
// float;" the word is found at 0, p goes to 9, past the blank to 10, past the qualifier to 17,
// past the blank to 18, and "float" matches. A statement for "int" does not count, and the search
// goes on behind it.
bool declaresFloatPrecision(const std::string& source) {
    for (std::size_t at = source.find("precision"); at != std::string::npos;
         at = source.find("precision", at + 1)) {
        std::size_t p = at + 9;
        auto skipBlanks = [&]() {
            while (p < source.size() && std::isspace(static_cast<unsigned char>(source[p]))) ++p;
        };
        skipBlanks();
        if (startsWith(source, p, "lowp")) p += 4;
        else if (startsWith(source, p, "mediump")) p += 7;
        else if (startsWith(source, p, "highp")) p += 5;
        else continue;
        skipBlanks();
        if (startsWith(source, p, "float")) return true;
    }
    return false;
}

} // namespace

namespace {

// Counts objects that hold a linked program, not objects created: a failed build never adds to it.
std::size_t gLivePrograms = 0;

} // namespace

GLProgram::~GLProgram() {
    if (program_) {
        glDeleteProgram(program_);
        --gLivePrograms;
    }
}

std::size_t GLProgram::getLiveCount() { return gLivePrograms; }

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource,
                                           const std::string& name) {
    auto* program = new GLProgram();
    if (!program->initWithByteArrays(vertexSource, fragmentSource, name)) {
        program->release();
        return nullptr;
    }
    program->autorelease();
    return program;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    std::string vertex = files->getStringFromFile(vertexFile);
    std::string fragment = files->getStringFromFile(fragmentFile);
    // An empty file is treated like one that cannot be read.
    if (vertex.empty() || fragment.empty()) {
        ENGINE_LOG_ERROR("shader", "cannot read the shader %s", (vertex.empty() ? vertexFile : fragmentFile).c_str());
        return nullptr;
    }
    return createWithByteArrays(vertex.c_str(), fragment.c_str(), vertexFile + " + " + fragmentFile);
}

// GLSL ES gives floats in a fragment shader no default precision, and a shader that uses them
// without one does not compile. A source with its own float precision is returned unchanged.
std::string GLProgram::withPrecisionPrologue(const std::string& fragmentSource) {
    if (declaresFloatPrecision(fragmentSource)) return fragmentSource;
    // "#version" and "#extension" must stay ahead of any statement, so the line goes after them.
    std::size_t insertAt = 0;
    std::size_t lineStart = 0;
    // Passes over blank and directive lines and stops at the first other line. Only directives
    // move insertAt, so blank lines after them end up below the new line. For "#version 100", an
    // empty line and then code, the first newline is at 12, insertAt becomes 13, and the empty
    // line leaves it there.
    while (lineStart < fragmentSource.size()) {
        std::size_t lineEnd = fragmentSource.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = fragmentSource.size();
        std::size_t p = lineStart;
        while (p < lineEnd && std::isspace(static_cast<unsigned char>(fragmentSource[p]))) ++p;
        bool directive = startsWith(fragmentSource, p, "#version") || startsWith(fragmentSource, p, "#extension");
        if (!directive && p != lineEnd) break;
        // A directive on the last line may lack its newline; the minimum then keeps insertAt at
        // the end of the text.
        if (directive) insertAt = std::min(lineEnd + 1, fragmentSource.size());
        lineStart = lineEnd + 1;
    }
    std::string result = fragmentSource;
    std::string prologue = "precision mediump float;\n";
    // Without this newline the precision statement would be glued to such a directive.
    if (insertAt > 0 && result[insertAt - 1] != '\n') prologue = "\n" + prologue;
    result.insert(insertAt, prologue);
    return result;
}

// Works on locals until the link has succeeded, so a failed call leaves the previous program, name
// and uniforms in place.
bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource,
                                   const std::string& name) {
    if (!vertexSource || !fragmentSource) {
        ENGINE_LOG_ERROR("shader", "cannot build %s: a source is missing", name.c_str());
        return false;
    }
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, name);
    if (!vertex) return false;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, withPrecisionPrologue(fragmentSource), name);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Bound locations take effect only at link time, so these calls must come before
    // glLinkProgram(). Fixed slots let one vertex attribute setup serve different programs.
    glBindAttribLocation(program, kVertexAttribPosition, kAttributeNamePosition);
    glBindAttribLocation(program, kVertexAttribTexCoord, kAttributeNameTexCoord);
    glBindAttribLocation(program, kVertexAttribColor, kAttributeNameColor);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion and frees it along with the program. Doing it
    // before the link status is looked at covers success and failure alike.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        ENGINE_LOG_ERROR("shader", "cannot link %s: %s", name.c_str(), infoLog(program, true).c_str());
        glDeleteProgram(program);
        return false;
    }

    std::unordered_map<std::string, Uniform> uniforms;
    GLint count = 0, maxLength = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
    // The maximum length is 0 for a program without uniforms; the buffer then still has two bytes,
    // so its data and size stay valid.
    std::vector<char> buffer(static_cast<std::size_t>(maxLength > 0 ? maxLength : 1) + 1);
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        GLsizei length = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), static_cast<GLsizei>(buffer.size()), &length, &size,
                           &type, buffer.data());
        std::string uniformName(buffer.data(), static_cast<std::size_t>(length));
        Uniform uniform{glGetUniformLocation(program, uniformName.c_str()), type};
        // Arrays report "name[0]"; callers use the bare name as well.
        std::size_t bracket = uniformName.find('[');
        if (bracket != std::string::npos) uniforms[uniformName.substr(0, bracket)] = uniform;
        uniforms[uniformName] = uniform;
    }

    // Rebuilding an object replaces its program, so the live count changes only on the first
    // successful build.
    if (program_) {
        glDeleteProgram(program_);
    } else {
        ++gLivePrograms;
    }
    program_ = program;
    name_ = name;
    uniforms_ = std::move(uniforms);
    // Must follow the assignment of uniforms_, which getUniformLocation() searches.
    pMatrixLocation_ = getUniformLocation(kUniformPMatrix);
    samplerLocation_ = getUniformLocation(kUniformSampler);
    // Both flags compare the source text exactly, so a custom shader that differs by a single
    // blank does not match. The fragment text compared below is the caller's, before any precision
    // line is added.
    standardVertexStage_ = std::strcmp(vertexSource, Shaders::kPositionTextureColorVert) == 0 ||
                           std::strcmp(vertexSource, Shaders::kPositionColorVert) == 0;
    texelTimesColor_ = std::strcmp(vertexSource, Shaders::kPositionTextureColorVert) == 0 &&
                       std::strcmp(fragmentSource, Shaders::kPositionTextureColorFrag) == 0;
    return true;
}

// Returns -1 for an unknown name. GL silently ignores a glUniform call on location -1, so the
// result may go straight to a setter. A uniform that the linker dropped as unused is unknown as
// well.
int GLProgram::getUniformLocation(const std::string& name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? -1 : it->second.location;
}

// Returns the GL type, such as GL_FLOAT_VEC4, or 0 for a name that is not active.
unsigned int GLProgram::getUniformType(const std::string& name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? 0u : it->second.type;
}

void GLProgram::use() const { glUseProgram(program_); }

void GLProgram::setUniformsForBuiltins(const Mat4& projection) const {
    if (pMatrixLocation_ >= 0) glUniformMatrix4fv(pMatrixLocation_, 1, GL_FALSE, projection.m);
    // The sampler reads texture unit 0, so the texture to draw with must be bound there.
    if (samplerLocation_ >= 0) glUniform1i(samplerLocation_, 0);
}

void GLProgram::setUniformLocationWith1i(int location, int value) const { glUniform1i(location, value); }

void GLProgram::setUniformLocationWith1f(int location, float value) const { glUniform1f(location, value); }

void GLProgram::setUniformLocationWith2f(int location, float x, float y) const { glUniform2f(location, x, y); }

void GLProgram::setUniformLocationWith3f(int location, float x, float y, float z) const {
    glUniform3f(location, x, y, z);
}

void GLProgram::setUniformLocationWith4f(int location, float x, float y, float z, float w) const {
    glUniform4f(location, x, y, z, w);
}

// count is in matrices, so 16 floats are read for each, stored column by column; OpenGL ES 2
// accepts no transposing.
void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrices, unsigned int count) const {
    glUniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, matrices);
}

// count is in array elements, not floats: 3 components with a count of 2 read 6 floats. Outside 1
// to 4 components nothing is sent.
void GLProgram::setUniformLocationWithFloats(int location, int components, const float* values,
                                             unsigned int count) const {
    const auto n = static_cast<GLsizei>(count);
    switch (components) {
        case 1: glUniform1fv(location, n, values); break;
        case 2: glUniform2fv(location, n, values); break;
        case 3: glUniform3fv(location, n, values); break;
        case 4: glUniform4fv(location, n, values); break;
        default: break;
    }
}

// Counts as the float variant does. Sampler uniforms have to go through integers, as GL rejects
// float calls for them.
void GLProgram::setUniformLocationWithInts(int location, int components, const int* values,
                                           unsigned int count) const {
    const auto n = static_cast<GLsizei>(count);
    switch (components) {
        case 1: glUniform1iv(location, n, values); break;
        case 2: glUniform2iv(location, n, values); break;
        case 3: glUniform3iv(location, n, values); break;
        case 4: glUniform4iv(location, n, values); break;
        default: break;
    }
}

// values holds whole matrices back to back, each column by column: side 3 with a count of 2 reads
// 18 floats. A side other than 2, 3 or 4 sends nothing.
void GLProgram::setUniformLocationWithMatrices(int location, int side, const float* values,
                                               unsigned int count) const {
    const auto n = static_cast<GLsizei>(count);
    switch (side) {
        case 2: glUniformMatrix2fv(location, n, GL_FALSE, values); break;
        case 3: glUniformMatrix3fv(location, n, GL_FALSE, values); break;
        case 4: glUniformMatrix4fv(location, n, GL_FALSE, values); break;
        default: break;
    }
}

// out must have room for the uniform at that location, 16 floats for a 4x4 matrix, since GL is
// given no size to stop at. When the result is false, out is untouched.
bool GLProgram::getUniformFloats(int location, float* out) const {
    if (location < 0 || program_ == 0) return false;
    glGetUniformfv(program_, location, out);
    return true;
}

} // namespace engine
