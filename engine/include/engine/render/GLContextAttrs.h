#pragma once

namespace engine {

/// Bits per channel asked of the default framebuffer when a GL view is made.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

} // namespace engine
