#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"

namespace engine {
class GLProgram;
class Image;
class Node;
class Sprite;
} // namespace engine

/// The painting component's helpers: program names and building, putting a program on a node tree, stroke
/// interpolation, one pixel of a decoded picture and a sprite rendered into a picture. The instance is made
/// on the first call (on the render thread) and kept for the whole run.
class ScribbleUtil {
public:
    static ScribbleUtil* getInstance();

    /// `baseName` followed by `address` as "%p" prints it, at most 511 characters: one name per object, the
    /// same name again for the same object.
    std::string createUniqueGLProgramName(const std::string& baseName, const void* address) const;
    /// Builds a program of the two sources and stores it in the program cache under `name`, replacing what
    /// was there. Pending GL errors are logged; null when building fails (the build logs why).
    engine::GLProgram* loadGLProgram(const char* vertexSource, const char* fragmentSource,
                                     const std::string& name) const;
    /// Gives `node` and every descendant a fresh program state of `program`.
    void setGLProgram(engine::Node* node, engine::GLProgram* program) const;

    /// Points from `a` towards `b`: a + (b - a) * (i / d) for whole i = 0, step, 2 * step, ... below the
    /// distance d, so `a` is the first point when d >= 1 and `b` is never one. i advances by at least 1 point,
    /// so a step below 1 still ends.
    std::vector<engine::Vec2> interpolate(const engine::Vec2& a, const engine::Vec2& b, float step) const;

    /// The pixel of `image` at `point` (picture pixels, y up from the bottom edge), clamped into the picture;
    /// alpha is 255 for RGB pictures. (0, 0, 0, 0) for a null or undecoded picture.
    engine::Color4B getColor(const engine::Image* image, const engine::Vec2& point) const;
    /// `sprite` moved to the centre of its content box (it stays there) and rendered into a new picture of
    /// its whole size, top row first. Null when the picture cannot be made.
    engine::RefPtr<engine::Image> getImage(engine::Sprite* sprite) const;

    /// Wall-clock milliseconds (seconds * 1000 + microseconds / 1000), wrapping in 32 bits: only differences
    /// mean anything. Safe on any thread.
    int32_t getCurrentTimeByMicroseconds() const;

private:
    ScribbleUtil() = default;

    static ScribbleUtil* s_SharedUtil;
};
