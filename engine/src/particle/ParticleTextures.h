#pragma once

#include <string>
#include <vector>

namespace engine {

class Texture2D;
struct ParticleConfig;

namespace detail {

/// The texture a definition asks for: its named picture beside `definitionPath` or through the search
/// paths, else its embedded picture, else null. Logs at most one line, naming the definition.
Texture2D* loadParticleTexture(const ParticleConfig& config, const std::string& definitionPath);
/// A soft white dot, made once per texture cache.
Texture2D* defaultParticleTexture();
/// The bytes of base64 `text` (whitespace skipped); empty when it holds anything else.
std::vector<unsigned char> decodeBase64(const std::string& text);
/// Inflates gzip or zlib data in place; other data is left alone. False when compressed data is broken.
bool inflateIfCompressed(std::vector<unsigned char>& data);

} // namespace detail
} // namespace engine
