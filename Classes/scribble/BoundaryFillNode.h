#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
} // namespace engine

/// A line-art picture (black outlines on transparent ground) kept as a CPU copy, filled one region at a time
/// with a 4-connected scan-line seed fill bounded by black. The picture is shown by `getLineArt`, which
/// shows the copy's changes once `updateImage` has uploaded them.
///
/// Pixels are addressed by column and row, row 0 the top row, in the decoded picture's own pixels; every
/// read and write outside the picture is refused. The low-level steps (`fillLineRight`, `ScanLineSeedFill`,
/// ...) work on the copy directly and belong to whoever owns the pixels at the time (see `Pattern`).
class BoundaryFillNode : public engine::Node {
public:
    /// The eight neighbours in the order the 8-connected fill visits them.
    static const std::pair<int, int> direction_8[8];
    /// The colour outlines are drawn with.
    static constexpr engine::Color4B kBoundary{0, 0, 0, 255};

    /// Null when the picture cannot be decoded (the decoder logs the file).
    static BoundaryFillNode* create(const std::string& file);
    using engine::Node::init;
    virtual bool init(const std::string& file);

    /// The picture's size in points.
    engine::Size getSize() const;
    engine::Sprite* getLineArt() const { return lineArt_.get(); }
    /// The largest alpha difference from opaque black at which a black pixel still bounds a fill. Refused
    /// while the pixels are busy.
    void setBoundaryTolerance(int tolerance) {
        if (!pixelsBusy()) boundaryTolerance_ = tolerance;
    }
    int getBoundaryTolerance() const { return boundaryTolerance_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }

    /// The copy's pixel; (0, 0, 0, 0) outside the picture or while the pixels are busy.
    engine::Color4B getPixelColor(int x, int row) const;
    /// Outside the picture, or while the pixels are busy, nothing is written.
    void setPixelColor(int x, int row, const engine::Color4B& color);

    /// True when the pixel lies in the picture.
    bool checkBounds(int x, int row) const;
    /// True when `a` is not the boundary `b`: false only for the same colour with alpha within the tolerance.
    bool checkBounds(const engine::Color4B& a, const engine::Color4B& b) const;
    bool checkBounds(int x, int row, const engine::Color4B& boundary) const;
    /// Inside, not boundary and not yet of the fill colour.
    bool IsPixelValid(int x, int row, const engine::Color4B& fill, const engine::Color4B& boundary) const;
    /// From `x` rightwards (leftwards) while inside and not boundary, pixels take `fill`; the count set.
    /// Pixels that already have the fill colour are set again.
    int fillLineRight(int x, int row, const engine::Color4B& fill, const engine::Color4B& boundary);
    int fillLineLeft(int x, int row, const engine::Color4B& fill, const engine::Color4B& boundary);
    /// Pushes the rightmost valid pixel of every run of valid pixels of `row` within xLeft..xRight.
    void SearchLineNewSeed(std::vector<std::pair<int, int>>& seeds, int xLeft, int xRight, int row,
                           const engine::Color4B& fill, const engine::Color4B& boundary) const;
    /// The invalid pixels to skip after a run: always 0 (the scan steps one pixel).
    int SkipInvalidInLine(int x, int row, int xRight, const engine::Color4B& fill,
                          const engine::Color4B& boundary) const;
    /// Fills the 4-connected region of the seed, span by span, with an explicit stack of seeds.
    void ScanLineSeedFill(int x, int row, const engine::Color4B& fill, const engine::Color4B& boundary);
    /// Fills the 8-connected region of the seed (neighbours in `direction_8` order). Its stack is explicit,
    /// so a large region cannot exhaust the thread's stack.
    void boundarySeedFill(int x, int row, const engine::Color4B& fill, const engine::Color4B& boundary);

    /// Fills the region under a world point with `color`, bounded by opaque black; the picture shown is not
    /// updated. Refused while the pixels are busy.
    void fill(const engine::Color4B& color, const engine::Vec2& worldPoint);
    /// Shows the copy on the line-art picture. Refused while the pixels are busy.
    void updateImage();

protected:
    BoundaryFillNode() = default;
    ~BoundaryFillNode() override = default;

    /// True while another thread owns the pixels: the render thread's pixel operations are refused then.
    virtual bool pixelsBusy() const { return false; }
    /// The first byte of pixel (x, row); the caller has checked the bounds.
    const uint8_t* pixelAt(int x, int row) const {
        return pixelData_.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + x) * 4;
    }
    uint8_t* pixelAt(int x, int row) {
        return pixelData_.data() + (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + x) * 4;
    }
    bool isBoundary(int x, int row, const engine::Color4B& boundary) const;
    bool hasColor(int x, int row, const engine::Color4B& color) const;
    void putColor(int x, int row, const engine::Color4B& color);
    const std::vector<uint8_t>& pixelData() const { return pixelData_; }

private:
    engine::RefPtr<engine::Sprite> lineArt_;
    std::vector<uint8_t> pixelData_;  // RGBA, straight alpha, top row first
    int width_ = 0;
    int height_ = 0;
    int boundaryTolerance_ = 0;
};
