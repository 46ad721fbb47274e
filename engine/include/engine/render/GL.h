#pragma once

// The one place the GLES 2 headers come in; only render/ includes this file.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/render/GLError.h"

namespace engine {

/// True when the current context lists `name` among its extensions.
bool hasGLExtension(const char* name);

} // namespace engine
