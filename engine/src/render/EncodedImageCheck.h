#pragma once

// Private to the render module: what the picture decoder is not given.

#include <cstddef>
#include <string>

namespace engine {
namespace detail {

/// Empty when the encoded bytes may go to a decoder; otherwise why they may not. Only PNG and JPEG get
/// through, and no PNG with a chunk longer than the file (the decoder would reserve what it claims).
std::string checkEncodedImage(const unsigned char* data, std::size_t length);

/// True when the bytes start as a JPEG does.
bool isJpeg(const unsigned char* data, std::size_t length);

} // namespace detail
} // namespace engine
