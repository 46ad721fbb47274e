/*
 * Loads pictures into 8-bit RGB or RGBA pixels and saves them as PNG or JPEG. File loading
 * resolves the name, reads the bytes and passes them to initWithImageData(), which checks them and
 * picks the JPEG decoder or stb_image. Size limits are enforced on the way, and the members are
 * replaced only after a successful decode, so a failed load leaves the earlier picture in place.
 * Saving converts the pixels if needed, encodes them in memory and writes the result in one go.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "EncodedImageCheck.h"
#include "JpegDecoder.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// Gives the extension with its dot in lower case, so "shots/A.PNG" yields ".png". A dot before the
// last slash belongs to a directory: "v1.2/photo" yields an empty string.
std::string lowerExtension(const std::string& path) {
    std::size_t dot = path.find_last_of('.');
    std::size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    // The parameter is unsigned char because std::tolower() is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

} // namespace

bool Image::initWithImageFile(const std::string& name) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(name);
    if (fullPath.empty()) {
        ENGINE_LOG_WARN("image", "file not found: %s", name.c_str());
        return false;
    }
    return initWithImageFileThreadSafe(fullPath);
}

// Expects a resolved path and does not consult FileUtils, unlike initWithImageFile(). An unopened
// file and an empty one end in the same warning, since both leave bytes empty.
bool Image::initWithImageFileThreadSafe(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    std::vector<unsigned char> bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        ENGINE_LOG_WARN("image", "file broken: %s: the file is empty or unreadable", fullPath.c_str());
        return false;
    }
    if (!initWithImageData(bytes.data(), bytes.size(), fullPath)) return false;
    // Must come after decoding, because adopt() clears filePath_.
    filePath_ = fullPath;
    return true;
}

// The name serves only for log messages. Lengths above INT32_MAX are refused because stb_image
// takes the length as an int, and the cast below would otherwise change it.
bool Image::initWithImageData(const unsigned char* data, std::size_t length, const std::string& name) {
    if (!data || length == 0 || length > static_cast<std::size_t>(INT32_MAX)) {
        ENGINE_LOG_WARN("image", "file broken: %s: no data", name.c_str());
        return false;
    }
    const std::string refused = detail::checkEncodedImage(data, length);
    if (!refused.empty()) {
        ENGINE_LOG_WARN("image", "file broken: %s: %s", name.c_str(), refused.c_str());
        return false;
    }
    if (detail::isJpeg(data, length)) return initWithJpeg(data, length, name);

    int len = static_cast<int>(length);
    int width = 0, height = 0, fileChannels = 0;
    // The header alone tells the size, so an oversized picture is refused before any pixel is decoded.
    if (!stbi_info_from_memory(data, len, &width, &height, &fileChannels)) {
        ENGINE_LOG_WARN("image", "file broken: %s: cannot decode it: %s", name.c_str(), stbi_failure_reason());
        return false;
    }
    if (width > kMaxSide || height > kMaxSide) {
        logTooLarge(name, width, height);
        return false;
    }
    // Two channels mean grey with alpha and four mean RGBA, so both become RGBA. Grey and RGB
    // files have no alpha channel and become RGB, which saves a quarter of the memory.
    int channels = (fileChannels == 2 || fileChannels == 4) ? 4 : 3;
    int w = 0, h = 0, ignored = 0;
    unsigned char* pixels = stbi_load_from_memory(data, len, &w, &h, &ignored, channels);
    if (!pixels) {
        ENGINE_LOG_WARN("image", "file broken: %s: cannot decode it: %s", name.c_str(), stbi_failure_reason());
        return false;
    }
    // The size is widened before multiplying, so the product is not computed in int. The pixels
    // are copied because stb_image's buffer has to go back through stbi_image_free().
    data_.assign(pixels, pixels + static_cast<std::size_t>(w) * h * channels);
    stbi_image_free(pixels);
    adopt(w, h, channels);
    return true;
}

// Decodes into a local vector and swaps it in only on success. The side limit is handed to the
// decoder, which reports an oversized picture separately from a broken one, so each gets its own
// warning.
bool Image::initWithJpeg(const unsigned char* data, std::size_t length, const std::string& name) {
    std::vector<unsigned char> pixels;
    const detail::JpegResult result = detail::decodeJpeg(data, length, kMaxSide, pixels);
    if (result.tooLarge) {
        logTooLarge(name, result.width, result.height);
        return false;
    }
    if (!result.fault.empty()) {
        ENGINE_LOG_WARN("image", "file broken: %s: cannot decode it: %s", name.c_str(), result.fault.c_str());
        return false;
    }
    data_.swap(pixels);
    adopt(result.width, result.height, 3);
    return true;
}

// Resets what an earlier load may have left behind: decoded files hold straight alpha, and the old
// path no longer describes the pixels.
void Image::adopt(int width, int height, int channels) {
    width_ = width;
    height_ = height;
    channels_ = channels;
    premultiplied_ = false;
    filePath_.clear();
}

void Image::logTooLarge(const std::string& name, int width, int height) {
    ENGINE_LOG_WARN("image", "file broken: %s: %dx%d exceeds %d pixels per side", name.c_str(), width, height, kMaxSide);
}

bool Image::initWithRawData(const unsigned char* data, std::size_t length, int width, int height,
                            int bitsPerComponent, bool premultiplied) {
    if (!data || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || bitsPerComponent != 8) {
        ENGINE_LOG_WARN("image", "raw pixels refused: %dx%d at %d bits per component", width, height,
                        bitsPerComponent);
        return false;
    }
    std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The channel count follows from the length alone: a 2x2 picture is RGBA with 16 bytes and RGB
    // with 12. Any other length gives 0 and is refused, so data_ always matches the stated size.
    int channels = length == pixels * 4 ? 4 : length == pixels * 3 ? 3 : 0;
    if (channels == 0) {
        ENGINE_LOG_WARN("image", "raw pixels refused: %zu bytes is neither RGBA nor RGB for %dx%d", length, width,
                        height);
        return false;
    }
    data_.assign(data, data + length);
    width_ = width;
    height_ = height;
    channels_ = channels;
    // Without an alpha channel there is nothing to divide by later, so RGB pixels never carry the
    // flag.
    premultiplied_ = premultiplied && channels == 4;
    filePath_.clear();
    return true;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    if (data_.empty()) {
        ENGINE_LOG_WARN("image", "cannot save %s: the image is empty", path.c_str());
        return false;
    }
    std::string ext = lowerExtension(path);
    bool png = ext == ".png";
    if (!png && ext != ".jpg" && ext != ".jpeg") {
        ENGINE_LOG_WARN("image", "cannot save %s: only .png and .jpg are written", path.c_str());
        return false;
    }
    // Alpha is kept only for a PNG made from RGBA pixels when RGB was not asked for; the other
    // cases write three channels.
    int outChannels = (png && !isToRGB && channels_ == 4) ? 4 : 3;
    std::size_t pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    std::vector<unsigned char> converted;
    const unsigned char* out = data_.data();
    // Pixels already in the output layout with straight alpha are encoded directly from data_,
    // without a copy.
    if (outChannels != channels_ || premultiplied_) {
        converted.resize(pixels * outChannels);
        for (std::size_t i = 0; i < pixels; ++i) {
            const unsigned char* src = &data_[i * channels_];
            unsigned char* dst = &converted[i * outChannels];
            unsigned int a = channels_ == 4 ? src[3] : 255;
            for (int c = 0; c < 3; ++c) {
                unsigned int v = src[c];
                // Undoes the premultiplication, with a / 2 added for rounding: a value of 64 at
                // alpha 128 becomes (16320 + 64) / 128 = 128. A colour larger than its alpha would
                // pass 255 and is capped. Alpha 0 is left out to avoid dividing by zero, and 255
                // changes nothing.
                if (premultiplied_ && a != 0 && a != 255) v = std::min(255u, (v * 255 + a / 2) / a);
                dst[c] = static_cast<unsigned char>(v);
            }
            if (outChannels == 4) dst[3] = static_cast<unsigned char>(a);
        }
        out = converted.data();
    }
    // Encoded in memory and written atomically: a picture cut short by a kill or a full disk never stands
    // under its final name (an album shows every file it finds).
    std::string encoded;
    // The encoder may deliver its output in several pieces, so each is added to the end of the
    // string passed as context.
    auto append = [](void* context, void* bytes, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
    };
    int ok = png ? stbi_write_png_to_func(append, &encoded, width_, height_, outChannels, out, width_ * outChannels)
                 : stbi_write_jpg_to_func(append, &encoded, width_, height_, outChannels, out, 95);
    // This text is logged if encoding fails, because the write is then skipped and cannot fill in
    // a reason of its own.
    std::string fault = "cannot encode the picture";
    if (!ok || !FileUtils::writeFileAtomically(path, encoded, &fault)) {
        ENGINE_LOG_WARN("image", "cannot write %s: %s", path.c_str(), fault.c_str());
        return false;
    }
    return true;
}

} // namespace engine
