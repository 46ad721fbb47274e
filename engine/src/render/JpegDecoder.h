#pragma once

// Private to the render module: JPEG decoding through libjpeg-turbo, whose decoder is hardened against
// hostile files (the general decoder that reads PNG is not, for JPEG).

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
namespace detail {

/// The outcome of `decodeJpeg`: `fault` is empty on success; `tooLarge` says the header alone was refused.
struct JpegResult {
    int width = 0;
    int height = 0;
    bool tooLarge = false;
    std::string fault;
};

/// Decodes a JPEG into 8-bit RGB pixels, top row first. A picture wider or higher than `maxSide` is refused
/// from its header, before any pixel is decoded; `pixels` is only changed on success.
JpegResult decodeJpeg(const unsigned char* data, std::size_t length, int maxSide, std::vector<unsigned char>& pixels);

} // namespace detail
} // namespace engine
