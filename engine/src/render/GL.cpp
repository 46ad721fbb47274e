/*
 * Collects pending OpenGL errors into the log and tests for extensions by name; both ask the
 * current context.
 */
#include "engine/render/GL.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

// glGetError() hands over one recorded error at a time, hence the loop. An error left by an
// earlier, unchecked call is reported here too and makes the result false.
bool checkGLError(const char* file, const char* function, int line) {
    bool clean = true;
    // A lost context can keep reporting; a few lines are enough to see what happened.
    for (int i = 0; i < 8; ++i) {
        GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        clean = false;
        ENGINE_LOG_ERROR("gl", "OpenGL error 0x%04X in %s %s %d\n", error, file, function, line);
    }
    return clean;
}

bool hasGLExtension(const char* name) {
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!all || !name || !*name) return false;
    std::size_t length = std::strlen(name);
    // A match must be a whole word: "GL_OES_depth_texture" is also found inside
    // "GL_OES_depth_texture_cube_map", where the character after it is '_' and the search goes on.
    for (const char* p = std::strstr(all, name); p; p = std::strstr(p + 1, name)) {
        bool startsWord = p == all || p[-1] == ' ';
        bool endsWord = p[length] == ' ' || p[length] == '\0';
        if (startsWord && endsWord) return true;
    }
    return false;
}

} // namespace engine
