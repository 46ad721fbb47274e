#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Decoded pixels in memory: RGBA8 or RGB8, rows top row first (as in picture files).
class Image : public Ref {
public:
    /// Larger pictures are refused: no device we target takes textures beyond this per side.
    static constexpr int kMaxSide = 8192;

    Image() = default;

    /// Decodes a PNG or JPEG found through FileUtils (search-path names or absolute paths). False, with one
    /// log line naming the file, when it is missing, broken or too large; the image is left as it was.
    bool initWithImageFile(const std::string& name);
    /// As above for an already resolved path, reading the file directly; safe on a worker thread.
    bool initWithImageFileThreadSafe(const std::string& fullPath);
    /// Decodes an encoded PNG or JPEG held in memory; `name` only labels the log line.
    bool initWithImageData(const unsigned char* data, std::size_t length, const std::string& name = "(memory)");
    /// Copies `width` x `height` pixels of 8-bit RGBA (length w*h*4) or RGB (length w*h*3), top row first.
    bool initWithRawData(const unsigned char* data, std::size_t length, int width, int height,
                         int bitsPerComponent = 8, bool premultiplied = false);

    /// Writes a PNG or a JPEG, chosen by the extension of `path`. A PNG keeps the alpha channel unless
    /// `isToRGB`; a JPEG is always RGB. Premultiplied pixels are written straight. The file is written
    /// atomically: it is the whole picture or not there (or the old file). False with one log line.
    bool saveToFile(const std::string& path, bool isToRGB = false) const;

    const unsigned char* getData() const { return data_.empty() ? nullptr : data_.data(); }
    unsigned char* getData() { return data_.empty() ? nullptr : data_.data(); }
    std::size_t getDataLen() const { return data_.size(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool hasAlpha() const { return channels_ == 4; }
    /// Bytes per pixel: 4 (RGBA) or 3 (RGB); 0 before a successful init.
    int getChannels() const { return channels_; }
    bool isPremultipliedAlpha() const { return premultiplied_; }
    /// The file the pixels came from, when they came from one.
    const std::string& getFilePath() const { return filePath_; }

private:
    bool initWithJpeg(const unsigned char* data, std::size_t length, const std::string& name);
    // Takes `data_` as the pixels of a decoded picture.
    void adopt(int width, int height, int channels);
    static void logTooLarge(const std::string& name, int width, int height);

    std::vector<unsigned char> data_;
    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
    bool premultiplied_ = false;
    std::string filePath_;
};

} // namespace engine
