#pragma once

#include <cstdint>
#include <vector>

namespace engine::detail {

/// Where a draw may touch the target, in clip coordinates.
struct ClipBox {
    float x0, y0, x1, y1;
};

/// True when two draws may share a pixel: their boxes come closer than the rasterizer's snapping could
/// separate. A NaN counts as overlapping.
bool mayOverlap(const ClipBox& a, const ClipBox& b);

/// Orders a run of draws so that draws of one material come together, changing no pixel.
///
/// Two draws that share no pixel may go in either order; every pair that may share one keeps its queue
/// order. Within that freedom the order is built greedily: the draws of the current material are taken
/// (earliest first) while any is free to go, then the material with the most free draws comes next. A
/// draw that may overlap too many earlier ones to look at them all ends the stretch that can be reordered:
/// everything before it goes first.
class DrawScheduler {
public:
    static constexpr uint32_t kNoMaterial = UINT32_MAX;

    /// `boxes` and `materials` (each below `materialCount`) of `count` draws in queue order; `preferred` is
    /// the material to go on with first, or kNoMaterial. Fills `order` with every index once.
    void schedule(const ClipBox* boxes, const uint32_t* materials, uint32_t count, uint32_t materialCount,
                  uint32_t preferred, std::vector<uint32_t>& order);

private:
    /// Finds, for draws from `begin`, the earlier ones each may overlap; returns where the stretch ends:
    /// `end`, or the first draw that meets too many to test.
    uint32_t linkStretch(const ClipBox* boxes, uint32_t begin, uint32_t end);
    void orderStretch(const uint32_t* materials, uint32_t begin, uint32_t end, uint32_t materialCount,
                      uint32_t& current, std::vector<uint32_t>& order);

    // A grid of cells over the run's boxes, each listing the draws whose box reaches it.
    std::vector<std::vector<uint32_t>> cells_;
    int columns_ = 0, rows_ = 0;
    float originX_ = 0, originY_ = 0, cellW_ = 1, cellH_ = 1;
    std::vector<uint32_t> seen_;  // per draw: the last draw that looked at it, to test each pair once
    // Each draw's earlier draws that it may overlap, by stretch-local draw.
    std::vector<uint32_t> predStart_, preds_;
    std::vector<uint32_t> succStart_, succs_, waiting_;
    std::vector<std::vector<uint32_t>> free_;  // per material: a min-heap of draws free to go
    std::vector<uint32_t> offered_;
    std::vector<uint8_t> isOffered_;
};

} // namespace engine::detail
