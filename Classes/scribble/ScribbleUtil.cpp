/*
 * Gathers stateless helpers for the paint engines behind one lazily made instance. A program is
 * typically named per object, built and cached under that name, then set on a whole node tree. The
 * picture helpers render a sprite into an image and read single pixels of one, and the remaining
 * ones space out stamps along a stroke and give a millisecond clock.
 */
#include "scribble/ScribbleUtil.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "engine/core/Assert.h"
#include "engine/core/Clock.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/GLCheck.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Truncation toward zero of a coordinate that may lie far outside any picture (or be NaN).
int truncated(float value) {
    // NaN is the one value that differs from itself.
    if (!(value == value)) return 0;
    // Casting a float outside the int range is undefined, so the value is first held within one
    // billion either way, which a 32-bit int can hold.
    return static_cast<int>(std::fmax(std::fmin(value, 1e9f), -1e9f));
}

} // namespace

ScribbleUtil* ScribbleUtil::s_SharedUtil = nullptr;

ScribbleUtil* ScribbleUtil::getInstance() {
    if (!s_SharedUtil) {
        // The nothrow form returns null on failure, which lets the assertion below report it.
        s_SharedUtil = new (std::nothrow) ScribbleUtil();
        ENGINE_ASSERT(s_SharedUtil, "FATAL: Not enough memory");
    }
    return s_SharedUtil;
}

std::string ScribbleUtil::createUniqueGLProgramName(const std::string& baseName, const void* address) const {
    char name[512];
    std::snprintf(name, sizeof(name), "%s%p", baseName.c_str(), address);
    return name;
}

GLProgram* ScribbleUtil::loadGLProgram(const char* vertexSource, const char* fragmentSource,
                                       const std::string& name) const {
    GLProgram* program = GLProgram::createWithByteArrays(vertexSource, fragmentSource, name);
    checkGLError(__FILE__, "loadGLProgram", __LINE__);
    // Only a program that was built enters the cache, so a failed build leaves the entry under
    // this name as it was.
    if (program) GLProgramCache::getInstance()->addGLProgram(program, name);
    return program;
}

void ScribbleUtil::setGLProgram(Node* node, GLProgram* program) const {
    if (!node) return;
    node->setGLProgram(program);
    // A copy: a program change must not be disturbed by children that come and go meanwhile.
    Vector<Node*> children(node->getChildren());
    for (Node* child : children) {
        if (child) setGLProgram(child, program);
    }
}

// From (0, 0) to (10, 0) with step 4, i takes 0, 4 and 8, which gives (0, 0), (4, 0) and (8, 0).
std::vector<Vec2> ScribbleUtil::interpolate(const Vec2& a, const Vec2& b, float step) const {
    std::vector<Vec2> points;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const int end = static_cast<int>(distance);
    // A distance below 1 makes `end` 0, so coinciding points give an empty list and the division
    // by distance is never reached.
    for (int i = 0; i < end;) {
        const float t = static_cast<float>(i) / distance;
        points.emplace_back(a.x + dx * t, a.y + dy * t);
        // The advance is cut to whole points: step 2.5 gives i = 0, 2, 4. A step of 0.5 would stay
        // at 0, so i + 1 is taken instead.
        const int next = static_cast<int>(static_cast<float>(i) + step);
        i = next > i ? next : i + 1;
    }
    return points;
}

// Rows are stored from the top while y counts from the bottom: at height 100, y = 30 reads row 70,
// and y = 0 gives row 100, which is clamped to 99.
Color4B ScribbleUtil::getColor(const Image* image, const Vec2& point) const {
    if (!image || !image->getData()) return Color4B();
    const int width = image->getWidth();
    const int height = image->getHeight();
    const int bytes = image->getChannels();
    if (width <= 0 || height <= 0 || (bytes != 3 && bytes != 4)) return Color4B();
    // The clamped index below relies on the buffer holding the full width * height * bytes.
    if (image->getDataLen() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytes) {
        return Color4B();
    }
    // Truncation toward zero first, then the clamp: a point left of or below the picture reads its edge.
    int row = truncated(static_cast<float>(height) - point.y);
    int column = truncated(point.x);
    row = row < 0 ? 0 : (row >= height ? height - 1 : row);
    column = column < 0 ? 0 : (column >= width ? width - 1 : column);
    const unsigned char* p =
        image->getData() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + column) * bytes;
    return Color4B(p[0], p[1], p[2], bytes == 4 ? p[3] : 255);
}

RefPtr<Image> ScribbleUtil::getImage(Sprite* sprite) const {
    if (!sprite) return nullptr;
    const Size size = sprite->getContentSize();
    RenderTexture* target =
        RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return nullptr;
    sprite->setPosition(size.width / 2, size.height / 2);
    target->begin();
    // The sprite is drawn with an identity parent transform, so only its own position, scale and
    // rotation count, not those of its parents.
    sprite->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
    // Ending draws the sprite, so the pixels read below hold it.
    target->end();
    return RefPtr<Image>(target->newImage());
}

int32_t ScribbleUtil::getCurrentTimeByMicroseconds() const {
    const WallTime now = Clock::current().wallTime();
    // Widening to 64 bits comes before the multiplication, so seconds * 1000 does not overflow: 5
    // s and 250999 us give 5250.
    const uint64_t millis = static_cast<uint64_t>(now.seconds) * 1000u + static_cast<uint64_t>(now.microseconds / 1000);
    return static_cast<int32_t>(static_cast<uint32_t>(millis));
}
