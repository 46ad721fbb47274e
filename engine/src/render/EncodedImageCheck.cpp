#include "EncodedImageCheck.h"

#include <cstring>

namespace engine {
namespace detail {
namespace {

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kJpegStart[] = {0xFF, 0xD8, 0xFF};

bool startsWith(const unsigned char* data, std::size_t length, const unsigned char* prefix, std::size_t size) {
    return length >= size && std::memcmp(data, prefix, size) == 0;
}

// The decoder sizes its buffer for the compressed data by each chunk's stated length before it reads the
// chunk, so a chunk claiming more than the file holds would make it ask for that much memory.
bool pngChunksFit(const unsigned char* data, std::size_t length) {
    std::size_t at = sizeof kPngSignature;
    while (at + 8 <= length) {
        std::size_t size = 0;
        for (std::size_t i = 0; i < 4; ++i) size = (size << 8) | data[at + i];
        if (size + 12 > length - at) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += size + 12;
    }
    // A file cut short within a chunk header: the decoder refuses it on its own.
    return true;
}

} // namespace

std::string checkEncodedImage(const unsigned char* data, std::size_t length) {
    if (startsWith(data, length, kPngSignature, sizeof kPngSignature))
        return pngChunksFit(data, length) ? "" : "a chunk runs past the end of the file";
    return isJpeg(data, length) ? "" : "neither a PNG nor a JPEG";
}

bool isJpeg(const unsigned char* data, std::size_t length) {
    return startsWith(data, length, kJpegStart, sizeof kJpegStart);
}

} // namespace detail
} // namespace engine
