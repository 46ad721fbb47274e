/*
 * Owns a GL texture object and the facts needed to use it: size, format, wrap modes and whether
 * mipmaps exist. Images are converted to premultiplied pixels where needed and uploaded through
 * initWithData(), which registers the object in a shared set that the memory figures walk. Later
 * calls to update, filter or build mipmaps bind the texture to unit 0 and leave it bound there.
 * The calls that touch GL need a current context.
 */
#include "engine/render/Texture2D.h"

#include <unordered_set>
#include <vector>

#include "engine/core/BlendFunc.h"
#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Image.h"

namespace engine {

// Callers can pass these constants straight to GL without a translation table; a mismatch stops
// the build.
static_assert(Texture2D::kFilterNearest == GL_NEAREST && Texture2D::kFilterLinear == GL_LINEAR &&
                  Texture2D::kWrapClampToEdge == GL_CLAMP_TO_EDGE && Texture2D::kWrapRepeat == GL_REPEAT,
              "the named texture parameters are GL's");
static_assert(BlendFunc::kZero == GL_ZERO && BlendFunc::kOne == GL_ONE && BlendFunc::kSrcAlpha == GL_SRC_ALPHA &&
                  BlendFunc::kOneMinusSrcAlpha == GL_ONE_MINUS_SRC_ALPHA,
              "the named blend factors are GL's");

namespace {

struct FormatInfo {
    GLenum format;
    int bytesPerPixel;
};

FormatInfo formatInfo(Texture2D::PixelFormat format) {
    switch (format) {
    case Texture2D::PixelFormat::RGBA8888: return {GL_RGBA, 4};
    case Texture2D::PixelFormat::RGB888: return {GL_RGB, 3};
    case Texture2D::PixelFormat::A8: return {GL_ALPHA, 1};
    }
    return {GL_RGBA, 4};
}

// A power of two has a single set bit, which n - 1 clears: 64 & 63 is 0, while 96 & 95 is 64. Zero
// and negative sizes are rejected first.
bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

bool isMipmapFilter(unsigned int filter) {
    return filter == GL_NEAREST_MIPMAP_NEAREST || filter == GL_LINEAR_MIPMAP_NEAREST ||
           filter == GL_NEAREST_MIPMAP_LINEAR || filter == GL_LINEAR_MIPMAP_LINEAR;
}

// The textures holding GL memory, for the memory figures and leak checks.
std::unordered_set<const Texture2D*>& liveTextures() {
    // Allocated and never deleted, so textures destroyed during static destruction can still erase
    // themselves from it.
    static auto* live = new std::unordered_set<const Texture2D*>();
    return *live;
}

} // namespace

Texture2D::~Texture2D() {
    // A zero name means no upload succeeded, so there is nothing to delete or unregister.
    if (name_) {
        glDeleteTextures(1, &name_);
        liveTextures().erase(this);
    }
}

std::size_t Texture2D::getMemoryBytes() const {
    if (!name_) return 0;
    std::size_t bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                        static_cast<std::size_t>(formatInfo(format_).bytesPerPixel);
    // Each mipmap level has a quarter of the texels of the one before, so a full chain adds about
    // a third: 256x256 RGBA8888 is 262144 bytes, reported as 349525 with mipmaps.
    return hasMipmaps_ ? bytes + bytes / 3 : bytes;
}

std::size_t Texture2D::getLiveCount() { return liveTextures().size(); }

std::size_t Texture2D::getLiveBytes() {
    std::size_t total = 0;
    for (const Texture2D* texture : liveTextures()) total += texture->getMemoryBytes();
    return total;
}

// The visitor must not create or destroy textures, since that changes the set while it is being
// iterated.
void Texture2D::forEachLive(const std::function<void(const Texture2D&)>& visit) {
    for (const Texture2D* texture : liveTextures()) visit(*texture);
}

Texture2D* Texture2D::createWithImage(const Image* image) {
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        // Drops the creation reference, which is the only one at this point; on success
        // autorelease() takes charge of it instead.
        texture->release();
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || !image->getData()) {
        ENGINE_LOG_WARN("texture", "cannot make a texture of an empty image");
        return false;
    }
    int w = image->getWidth(), h = image->getHeight();
    // Opaque pixels count as premultiplied, because multiplying by full alpha changes nothing.
    if (!image->hasAlpha()) return initWithData(image->getData(), w, h, PixelFormat::RGB888, true);
    if (image->isPremultipliedAlpha()) return initWithData(image->getData(), w, h, PixelFormat::RGBA8888, true);

    // Premultiplied texels blend right with (ONE, ONE_MINUS_SRC_ALPHA) and filter without dark fringes.
    const unsigned char* src = image->getData();
    std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    std::vector<unsigned char> pixels(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        unsigned int a = src[i * 4 + 3];
        for (int c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value: 200 at alpha 130 is 26000 / 255 = 101.96,
            // stored as 102 where plain division would give 101.
            pixels[i * 4 + c] = static_cast<unsigned char>((src[i * 4 + c] * a + 127) / 255);
        }
        pixels[i * 4 + 3] = static_cast<unsigned char>(a);
    }
    return initWithData(pixels.data(), w, h, PixelFormat::RGBA8888, true);
}

// Builds a new GL texture and replaces the old one only once the upload has succeeded, so a
// failure leaves an already initialised object as it was. Rows of data must be tightly packed in
// the given format.
bool Texture2D::initWithData(const void* data, int width, int height, PixelFormat format, bool premultiplied) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        ENGINE_LOG_WARN("texture", "cannot make a %dx%d texture (the limit is %d per side)", width, height,
                        maxSize);
        return false;
    }
    FormatInfo info = formatInfo(format);
    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default alignment of 4 would expect padded rows: an RGB888 row 5 pixels wide is 15
    // bytes, but would be read with a stride of 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL's default minification filter needs mipmaps; without this, a texture that has only level
    // 0 would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(info.format), width, height, 0, info.format,
                 GL_UNSIGNED_BYTE, data);
    if (!GL_CHECK()) {
        glDeleteTextures(1, &name);
        ENGINE_LOG_WARN("texture", "GL refused a %dx%d texture", width, height);
        return false;
    }
    if (name_) glDeleteTextures(1, &name_);
    name_ = name;
    liveTextures().insert(this);
    width_ = width;
    height_ = height;
    format_ = format;
    premultiplied_ = premultiplied;
    // The new GL object has level 0 only and clamps, so the fields return to match it even when an
    // earlier texture had mipmaps or repeated.
    hasMipmaps_ = false;
    wrapS_ = wrapT_ = GL_CLAMP_TO_EDGE;
    return true;
}

// Data must be in the texture's existing format, tightly packed. A region may touch the far edge
// but not cross it: in a 64-wide texture, x = 48 with width 16 fits and width 17 is refused.
bool Texture2D::updateWithData(const void* data, int x, int y, int width, int height) {
    if (!name_ || !data || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ ||
        y + height > height_) {
        ENGINE_LOG_WARN("texture", "update of %dx%d at (%d,%d) does not fit a %dx%d texture", width, height, x, y,
                        width_, height_);
        return false;
    }
    FormatInfo info = formatInfo(format_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Writes level 0 only; smaller mipmap levels keep their old texels until generateMipmap() runs
    // again.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, info.format, GL_UNSIGNED_BYTE, data);
    return GL_CHECK();
}

bool Texture2D::isPowerOfTwo() const { return powerOfTwo(width_) && powerOfTwo(height_); }

bool Texture2D::setTexParameters(unsigned int minFilter, unsigned int magFilter, unsigned int wrapS,
                                 unsigned int wrapT) {
    if (!name_) return false;
    // OpenGL ES 2.0 lets textures with other sizes only clamp and use plain filters; otherwise
    // they sample as black. A 96x64 texture is therefore refused GL_REPEAT.
    if (!isPowerOfTwo() && (wrapS != GL_CLAMP_TO_EDGE || wrapT != GL_CLAMP_TO_EDGE || isMipmapFilter(minFilter))) {
        ENGINE_LOG_WARN("texture", "a %dx%d texture can only clamp and cannot use mipmap filters", width_,
                        height_);
        return false;
    }
    if (isMipmapFilter(minFilter) && !hasMipmaps_) {
        ENGINE_LOG_WARN("texture", "mipmap filter asked of a texture without mipmaps");
        return false;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrapT));
    // Remembered so that the two filter setters below can pass the current wrap modes back in
    // unchanged.
    wrapS_ = wrapS;
    wrapT_ = wrapT;
    return true;
}

void Texture2D::setAntiAliasTexParameters() {
    // Magnification has no mipmap variants, so only the minification filter depends on
    // hasMipmaps_.
    setTexParameters(hasMipmaps_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR, wrapS_, wrapT_);
}

void Texture2D::setAliasTexParameters() {
    setTexParameters(hasMipmaps_ ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST, GL_NEAREST, wrapS_, wrapT_);
}

bool Texture2D::generateMipmap() {
    if (!name_) return false;
    if (!isPowerOfTwo()) {
        ENGINE_LOG_WARN("texture", "no mipmaps for a %dx%d texture: sides must be powers of two", width_, height_);
        return false;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glGenerateMipmap(GL_TEXTURE_2D);
    // The minification filter is not changed here; call setAntiAliasTexParameters() or
    // setAliasTexParameters() afterwards for the new levels to be sampled.
    hasMipmaps_ = true;
    return true;
}

} // namespace engine
