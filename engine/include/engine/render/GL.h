#pragma once

// The one place the GLES 2 headers come in; only render/ includes this file.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine {

/// Logs every pending GL error as "OpenGL error 0x%04X in <file> <function> <line>" under tag "gl".
/// Returns true when there was none.
bool checkGLError(const char* file, const char* function, int line);

/// True when the current context lists `name` among its extensions.
bool hasGLExtension(const char* name);

} // namespace engine

#define GL_CHECK() ::engine::checkGLError(__FILE__, __func__, __LINE__)
