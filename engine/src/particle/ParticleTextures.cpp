/*
 * Finds or makes the texture of a particle system. loadParticleTexture tries the named file first
 * and the picture embedded in the config second; the embedded one passes through decodeBase64 and
 * inflateIfCompressed before it becomes an image. When it returns null, callers turn to
 * defaultParticleTexture, which paints a soft white dot. Every texture comes out of the shared
 * TextureCache, so repeated requests do not repeat the work.
 */
#include "ParticleTextures.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/particle/ParticleConfig.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine::detail {
namespace {

constexpr const char* kDotKey = "engine/particle-dot";
constexpr int kDotSide = 32;
// An embedded picture never needs more; anything larger is a broken or hostile file.
constexpr std::size_t kMaxInflated = 64u << 20;

// Keeps the slash so that a name can be appended directly: "fx/fire.plist" gives "fx/", and a path
// without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

Texture2D* embeddedTexture(const ParticleConfig& config, const std::string& definitionPath) {
    const std::string key = definitionPath + "#textureImageData";
    TextureCache* cache = TextureCache::getInstance();
    // Asked first, because decoding and inflating the text is the costly part.
    if (Texture2D* cached = cache->getTextureForKey(key)) return cached;

    std::vector<unsigned char> bytes = decodeBase64(config.textureImageData);
    if (bytes.empty() || !inflateIfCompressed(bytes)) {
        ENGINE_LOG_WARN("particle", "%s: textureImageData is not base64 of a (gzip'ed) picture",
                        definitionPath.c_str());
        return nullptr;
    }
    // adoptRef takes over the reference from new, so the image is let go on every way out.
    auto image = adoptRef(new Image());
    // The image logs its own line when the bytes are no picture.
    if (!image->initWithImageData(bytes.data(), bytes.size(), definitionPath + " (textureImageData)"))
        return nullptr;
    return cache->addImage(image.get(), key);
}

} // namespace

Texture2D* loadParticleTexture(const ParticleConfig& config, const std::string& definitionPath) {
    FileUtils* files = FileUtils::getInstance();
    const std::string& name = config.textureFileName;
    if (!name.empty()) {
        std::string path;
        // An absolute name skips the look beside the definition and goes straight to the general
        // lookup. For other names the neighbour wins over a file of the same name elsewhere.
        if (name[0] != '/') {
            std::string beside = folderOf(definitionPath) + name;
            if (files->isFileExist(beside)) path = beside;
        }
        // A path found here settles the matter: if that file fails to load, the embedded picture
        // is not tried.
        if (path.empty()) path = files->fullPathForFilename(name);
        // A picture that is there but does not decode has been logged by the cache.
        if (!path.empty()) return TextureCache::getInstance()->addImage(path);
    }
    if (!config.textureImageData.empty()) return embeddedTexture(config, definitionPath);
    if (!name.empty()) {
        ENGINE_LOG_WARN("particle", "%s: texture file not found: %s", definitionPath.c_str(), name.c_str());
    } else {
        ENGINE_LOG_WARN("particle", "%s: names no texture", definitionPath.c_str());
    }
    return nullptr;
}

Texture2D* defaultParticleTexture() {
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* cached = cache->getTextureForKey(kDotKey)) return cached;
    std::vector<unsigned char> pixels(kDotSide * kDotSide * 4);
    // 15.5, the point between the four middle pixels, which makes the dot symmetric.
    const float centre = (kDotSide - 1) * 0.5f;
    for (int y = 0; y < kDotSide; ++y) {
        for (int x = 0; x < kDotSide; ++x) {
            // Distance as a share of the 16 pixel radius. Pixel (15, 15) has d of about 0.044 and
            // ends with alpha 233; the corners have d of about 1.37, which the clamp turns into
            // alpha 0.
            float d = std::hypot(x - centre, y - centre) / (kDotSide * 0.5f);
            float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            unsigned char* p = &pixels[static_cast<std::size_t>(y * kDotSide + x) * 4];
            // Plain white, so the particle's own colour shows unchanged and only alpha shapes the
            // dot.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(std::lround(a * a * 255.0f));
        }
    }
    auto image = adoptRef(new Image());
    if (!image->initWithRawData(pixels.data(), pixels.size(), kDotSide, kDotSide)) return nullptr;
    return cache->addImage(image.get(), kDotKey);
}

// Returns an empty vector for malformed text as well as for empty text, and the caller treats both
// as failure.
std::vector<unsigned char> decodeBase64(const std::string& text) {
    auto valueOf = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::vector<unsigned char> out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    bool padding = false;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            // From here on only more padding or white space may follow; a further digit makes the
            // text malformed.
            padding = true;
            continue;
        }
        int v = valueOf(c);
        if (v < 0 || padding) return {};
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            // Four digits carry 24 bits, cut into three bytes from the top: "TWFu" gives 77, 97,
            // 110.
            out.push_back(static_cast<unsigned char>(bits >> 16));
            out.push_back(static_cast<unsigned char>(bits >> 8));
            out.push_back(static_cast<unsigned char>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover digit holds 6 bits, too few for a byte. Two hold 12 bits and three hold
    // 18, so the 4 or 2 spare low bits are shifted out: "TQ==" gives 1232 >> 4, which is 77.
    if (count == 1) return {};
    if (count == 2) out.push_back(static_cast<unsigned char>(bits >> 4));
    if (count == 3) {
        out.push_back(static_cast<unsigned char>(bits >> 10));
        out.push_back(static_cast<unsigned char>(bits >> 2));
    }
    return out;
}

// Data without a known header is left as it is and counts as success. Compressed data is replaced
// only after the whole stream has been unpacked.
bool inflateIfCompressed(std::vector<unsigned char>& data) {
    bool gzip = data.size() >= 2 && data[0] == 0x1f && data[1] == 0x8b;
    // A zlib header has 8, for deflate, in its low four bits, and its two bytes read as one number
    // are a multiple of 31: 0x789C is 30876, or 31 * 996.
    bool zlibStream = data.size() >= 2 && (data[0] & 0x0f) == 8 && ((data[0] << 8) | data[1]) % 31 == 0;
    if (!gzip && !zlibStream) return true;

    // Zeroed so that zlib finds null allocator hooks and uses its own.
    z_stream stream{};
    // 32 added to the window bits: zlib detects a gzip or a zlib header by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return false;
    std::vector<unsigned char> out(std::max<std::size_t>(data.size() * 4, 4096));
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        // The buffer is full but the stream has not ended, so it doubles up to the limit. At the
        // limit the loop stops with status still Z_OK, which counts as failure below.
        if (stream.total_out == out.size()) {
            if (out.size() >= kMaxInflated) break;
            out.resize(std::min(out.size() * 2, kMaxInflated));
        }
        // Set anew in each round because resize may have moved the buffer.
        stream.next_out = out.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(out.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    std::size_t produced = stream.total_out;
    inflateEnd(&stream);
    // Only a stream that reached its end counts. Truncated input leaves inflate without progress,
    // which ends the loop with an error status.
    if (status != Z_STREAM_END) return false;
    out.resize(produced);
    data.swap(out);
    return true;
}

} // namespace engine::detail
