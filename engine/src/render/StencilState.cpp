/*
 * Implements nested clipping with one stencil bit per level. beginClip() saves the GL state and
 * prepares a bit, the caller draws the clip shape, beginClippedContent() switches to testing, and
 * endClip() restores what was saved. A stack of segments, one per suspended render target plus the
 * current one, keeps levels of different targets apart; suspend() and resume() push and pop it.
 */
#include "engine/render/StencilState.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace engine {
namespace {

struct Saved {
    GLboolean enabled = GL_FALSE;
    GLint func = GL_ALWAYS;
    GLint ref = 0;
    GLint valueMask = ~0;
    GLint writeMask = ~0;
    GLint fail = GL_KEEP;
    GLint depthFail = GL_KEEP;
    GLint depthPass = GL_KEEP;
};

Saved capture() {
    Saved s;
    s.enabled = glIsEnabled(GL_STENCIL_TEST);
    glGetIntegerv(GL_STENCIL_FUNC, &s.func);
    glGetIntegerv(GL_STENCIL_REF, &s.ref);
    glGetIntegerv(GL_STENCIL_VALUE_MASK, &s.valueMask);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &s.writeMask);
    glGetIntegerv(GL_STENCIL_FAIL, &s.fail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_FAIL, &s.depthFail);
    glGetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &s.depthPass);
    return s;
}

void apply(const Saved& s) {
    if (s.enabled) {
        glEnable(GL_STENCIL_TEST);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    glStencilFunc(static_cast<GLenum>(s.func), s.ref, static_cast<GLuint>(s.valueMask));
    glStencilMask(static_cast<GLuint>(s.writeMask));
    glStencilOp(static_cast<GLenum>(s.fail), static_cast<GLenum>(s.depthFail), static_cast<GLenum>(s.depthPass));
}

// Levels of the current target; a suspend starts a fresh segment for another target.
struct Segment {
    std::vector<Saved> levels;
    Saved beforeSuspend;
};

// Starts with one segment, and resume() refuses to pop the last, so back() is valid for every
// caller.
std::vector<Segment>& segments() {
    static std::vector<Segment> stack(1);
    return stack;
}

bool gRefusalLogged = false;

} // namespace

bool StencilState::beginClip(bool inverted) {
    Segment& segment = segments().back();
    auto level = static_cast<int>(segment.levels.size());
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    // Levels count from 0 and each needs its own bit: with 8 stencil bits, level 7 is the last
    // that fits.
    if (level >= kMaxLevels || level >= bits) {
        if (!gRefusalLogged) {
            gRefusalLogged = true;
            ENGINE_LOG_WARN("stencil", "cannot clip %d levels deep in a target with %d stencil bits; "
                            "content is drawn unclipped", level + 1, bits);
        }
        // Nothing was pushed, so the caller must not pair this with endClip(), which would pop an
        // enclosing level.
        return false;
    }
    segment.levels.push_back(capture());
    GLuint bit = 1u << level;
    glEnable(GL_STENCIL_TEST);
    // Reset only this level's bit: the clear honours the write mask.
    glStencilMask(bit);
    // Normally the bit starts at 0 and the shape sets it; inverted, it starts at 1 and the shape
    // zeroes it, leaving the area outside to pass.
    glClearStencil(inverted ? 0xFF : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Every stencil fragment fails the test, so no colour is written and the fail op marks the bit.
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
    glStencilOp(inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    return true;
}

void StencilState::beginClippedContent() {
    Segment& segment = segments().back();
    if (segment.levels.empty()) return;
    auto level = static_cast<unsigned int>(segment.levels.size() - 1);
    // Content must lie inside all open levels, so every bit up to this one is compared: at level 2
    // the mask is (1 << 3) - 1 = 7, and a pixel holding 5 fails because level 1 is missing.
    GLuint upToLevel = (1u << (level + 1)) - 1u;
    glStencilFunc(GL_EQUAL, static_cast<GLint>(upToLevel), upToLevel);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void StencilState::endClip() {
    Segment& segment = segments().back();
    if (segment.levels.empty()) return;
    apply(segment.levels.back());
    segment.levels.pop_back();
}

int StencilState::getOpenLevels() { return static_cast<int>(segments().back().levels.size()); }

void StencilState::suspend() {
    // Captured before the new segment is pushed and the state changed, so resume() can put the
    // outer target's clipping back.
    Saved current = capture();
    segments().emplace_back();
    segments().back().beforeSuspend = current;
    glDisable(GL_STENCIL_TEST);
    // Opens all bits for writing; otherwise a stencil clear in the new target would reach only the
    // bit of the last level begun.
    glStencilMask(~0u);
}

void StencilState::resume() {
    std::vector<Segment>& stack = segments();
    if (stack.size() <= 1) return;
    Saved saved = stack.back().beforeSuspend;
    stack.pop_back();
    apply(saved);
}

} // namespace engine
