#pragma once

#include <string>
#include <vector>

#include "Mask.h"

namespace assetgen {

/// A TrueType font that renders UTF-8 text into coverage masks.
class Font {
public:
    /// Reads the font file; false when it is missing or not a font.
    bool load(const std::string& path);

    /// Width in pixels of `text` at a line height of `px` pixels.
    float measure(const std::string& text, float px) const;
    /// The text as a mask whose origin (x, y) is the top left of its box when the pen starts at
    /// (penX, baseline).
    Mask render(const std::string& text, float px, float penX, float baseline) const;
    /// The text centred on (cx, cy), shrunk until it is at most `maxWidth` wide (when above 0).
    Mask renderCentered(const std::string& text, float px, float cx, float cy, float maxWidth = 0.0f) const;

private:
    std::vector<unsigned char> data_;
    std::vector<unsigned char> info_;  // stbtt_fontinfo, kept opaque to spare the users the header
};

}  // namespace assetgen
