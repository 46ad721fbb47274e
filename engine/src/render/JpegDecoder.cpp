#include "JpegDecoder.h"

#include <turbojpeg.h>

#include <memory>

namespace engine {
namespace detail {

JpegResult decodeJpeg(const unsigned char* data, std::size_t length, int maxSide, std::vector<unsigned char>& pixels) {
    JpegResult result;
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
    if (!handle) {
        result.fault = tjGetErrorStr2(nullptr);
        return result;
    }
    const auto size = static_cast<unsigned long>(length);
    int subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(handle.get(), data, size, &result.width, &result.height, &subsampling, &colorspace) != 0) {
        result.fault = tjGetErrorStr2(handle.get());
        return result;
    }
    if (result.width <= 0 || result.height <= 0) {
        result.fault = "no pixels";
        return result;
    }
    if (result.width > maxSide || result.height > maxSide) {
        result.tooLarge = true;
        return result;
    }
    std::vector<unsigned char> decoded(static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height) * 3);
    // A file with an absurd number of progressive scans is refused rather than decoded for minutes. A
    // warning (damaged data the decoder got past) still leaves every pixel written.
    if (tjDecompress2(handle.get(), data, size, decoded.data(), result.width, 0, result.height, TJPF_RGB,
                      TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(handle.get()) != TJERR_WARNING) {
        result.fault = tjGetErrorStr2(handle.get());
        return result;
    }
    pixels.swap(decoded);
    return result;
}

} // namespace detail
} // namespace engine
