#pragma once

// The GL error check without the GL headers, so code outside render/ can report errors after render/ calls.

namespace engine {

/// Logs every pending GL error as "OpenGL error 0x%04X in <file> <function> <line>" under tag "gl".
/// Returns true when there was none.
bool checkGLError(const char* file, const char* function, int line);

} // namespace engine

#define GL_CHECK() ::engine::checkGLError(__FILE__, __func__, __LINE__)
