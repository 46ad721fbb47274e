#pragma once

#include "engine/draw/LayerColor.h"

namespace engine {

/// A colour layer blending from a start colour to an end colour along a direction (default (0, -1): start
/// at the top, end at the bottom). The node colour and opacity multiply both ends.
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create();
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& along);

    using LayerColor::initWithColor;
    bool initWithColor(const Color4B& start, const Color4B& end, const Vec2& along);

    void setStartColor(const Color3B& color) { startColor_ = color; }
    const Color3B& getStartColor() const { return startColor_; }
    void setEndColor(const Color3B& color) { endColor_ = color; }
    const Color3B& getEndColor() const { return endColor_; }
    void setStartOpacity(uint8_t opacity) { startOpacity_ = opacity; }
    uint8_t getStartOpacity() const { return startOpacity_; }
    void setEndOpacity(uint8_t opacity) { endOpacity_ = opacity; }
    uint8_t getEndOpacity() const { return endOpacity_; }
    void setVector(const Vec2& along) { along_ = along; }
    const Vec2& getVector() const { return along_; }
    /// When on (the default), a diagonal direction still reaches the pure end colours in the corners.
    void setCompressedInterpolation(bool compressed) { compressed_ = compressed; }
    bool isCompressedInterpolation() const { return compressed_; }

protected:
    LayerGradient() = default;
    void cornerColors(Color4B corners[4]) const override;

private:
    Color3B startColor_ = Color3B::BLACK;
    Color3B endColor_ = Color3B::BLACK;
    uint8_t startOpacity_ = 255;
    uint8_t endOpacity_ = 255;
    Vec2 along_ = Vec2(0.0f, -1.0f);
    bool compressed_ = true;
};

} // namespace engine
