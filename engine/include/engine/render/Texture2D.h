#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Size.h"

namespace engine {

class Image;

/// A GL texture. Pixel rows are uploaded as given: row 0 at texture coordinate t = 0, so a picture (top row
/// first) shows upright with t = 0 at the top of a quad. The GL texture is deleted with the object.
class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGB888, A8 };

    /// Filters and wrap modes for `setTexParameters` by name (the GL enum values), for code outside render/.
    static constexpr unsigned int kFilterNearest = 0x2600;
    static constexpr unsigned int kFilterLinear = 0x2601;
    static constexpr unsigned int kWrapClampToEdge = 0x812F;
    static constexpr unsigned int kWrapRepeat = 0x2901;

    Texture2D() = default;
    ~Texture2D() override;

    /// Uploads `image`, premultiplying straight alpha on the way (a transparent pixel becomes 0,0,0,0).
    /// False with one log line when the image is empty or GL refuses it.
    bool initWithImage(const Image* image);
    /// Uploads `width` x `height` pixels in `format`, tightly packed, row 0 first; null data leaves the
    /// content undefined (for render targets). `premultiplied` tells how the data's alpha is meant.
    bool initWithData(const void* data, int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                      bool premultiplied = true);
    /// Replaces a `width` x `height` box at (x, y) in texel rows with data in this texture's format.
    /// False with one log line when the box does not fit.
    bool updateWithData(const void* data, int x, int y, int width, int height);

    /// Autoreleased texture of `image`, or null.
    static Texture2D* createWithImage(const Image* image);

    /// The size in points; at this level one point is one pixel.
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    PixelFormat getPixelFormat() const { return format_; }
    /// The GL texture name; 0 before a successful init.
    unsigned int getName() const { return name_; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    bool hasMipmaps() const { return hasMipmaps_; }

    /// Sets the GL filters and wrap modes. A non-power-of-two texture only wraps with GL_CLAMP_TO_EDGE and
    /// cannot use mipmap filters in GL ES 2: such a request is refused with one log line.
    bool setTexParameters(unsigned int minFilter, unsigned int magFilter, unsigned int wrapS,
                          unsigned int wrapT);
    /// Linear filtering (mipmapped when mipmaps exist).
    void setAntiAliasTexParameters();
    /// Nearest filtering, for pixel art and exact readbacks.
    void setAliasTexParameters();
    /// Builds mipmaps; power-of-two sizes only (others are refused with one log line).
    bool generateMipmap();

    bool isPowerOfTwo() const;

    /// The GL memory its pixels take in bytes (a third more with mipmaps); 0 before a successful init.
    std::size_t getMemoryBytes() const;

    // ---- the textures that hold GL memory now, in this process (render thread only) ----
    static std::size_t getLiveCount();
    /// The sum of `getMemoryBytes` over the live textures.
    static std::size_t getLiveBytes();
    /// Calls `visit` once per live texture, in no particular order; `visit` must not make or drop textures.
    static void forEachLive(const std::function<void(const Texture2D&)>& visit);

private:
    unsigned int name_ = 0;
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    bool premultiplied_ = false;
    bool hasMipmaps_ = false;
    unsigned int wrapS_ = 0;
    unsigned int wrapT_ = 0;
};

} // namespace engine
