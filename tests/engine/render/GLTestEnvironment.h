#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/render/HeadlessGLView.h"
#include "engine/render/Quad.h"

namespace engine {

inline void PrintTo(const Color4B& c, std::ostream* os) {
    *os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine

namespace engine::test {

/// Frame (and design) size of the one headless view all GL tests share.
constexpr int kViewSize = 256;

/// The shared view, made once for the whole test program; its context is current.
HeadlessGLView* glView();

/// A quad over the pixel box (x, y, w, h) of the view, texture coordinates v = 0 at the top.
Quad makeQuad(float x, float y, float w, float h, Color4B color = Color4B(255, 255, 255, 255), float z = 0.0f);

/// The RGBA value of one pixel of the default framebuffer, at (x, y) counted from the bottom-left.
Color4B pixelAt(int x, int y);

/// A 4x4 texture of one colour (nearest filtering); the caller owns the one reference.
RefPtr<Texture2D> solidTexture(Color4B color);

/// A fresh folder under the test temporary directory, ending with '/'.
std::string makeTempFolder(const std::string& name);

} // namespace engine::test
