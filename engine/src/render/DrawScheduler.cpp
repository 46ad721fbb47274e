#include "DrawScheduler.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::detail {
namespace {

// Two draws whose boxes are further apart than this (in clip units; a pixel is 2 / viewport size) share no
// pixel even after the rasterizer snaps their vertices to its sub-pixel grid.
constexpr float kClipGap = 1.0f / 256.0f;

// The most earlier draws one draw is tested against; past it the draw ends the stretch being reordered.
constexpr uint32_t kPairBudget = 256;

constexpr int kMaxGridSide = 32;

} // namespace

bool mayOverlap(const ClipBox& a, const ClipBox& b) {
    // Written so that a NaN counts as overlapping.
    return !(a.x1 + kClipGap < b.x0 || b.x1 + kClipGap < a.x0 || a.y1 + kClipGap < b.y0 ||
             b.y1 + kClipGap < a.y0);
}

void DrawScheduler::schedule(const ClipBox* boxes, const uint32_t* materials, uint32_t count,
                             uint32_t materialCount, uint32_t preferred, std::vector<uint32_t>& order) {
    order.clear();
    order.reserve(count);
    seen_.assign(count, UINT32_MAX);
    free_.resize(std::max<std::size_t>(free_.size(), materialCount));
    uint32_t current = preferred;
    for (uint32_t begin = 0; begin < count;) {
        uint32_t end = linkStretch(boxes, begin, count);
        orderStretch(materials, begin, end, materialCount, current, order);
        begin = end;
    }
}

uint32_t DrawScheduler::linkStretch(const ClipBox* boxes, uint32_t begin, uint32_t end) {
    // The grid spans the stretch's boxes, about two draws to a cell.
    ClipBox bounds = boxes[begin];
    for (uint32_t i = begin + 1; i < end; ++i) {
        bounds.x0 = std::min(bounds.x0, boxes[i].x0);
        bounds.y0 = std::min(bounds.y0, boxes[i].y0);
        bounds.x1 = std::max(bounds.x1, boxes[i].x1);
        bounds.y1 = std::max(bounds.y1, boxes[i].y1);
    }
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(end - begin) / 2.0f)));
    side = std::clamp(side, 1, kMaxGridSide);
    columns_ = rows_ = side;
    originX_ = bounds.x0 - kClipGap;
    originY_ = bounds.y0 - kClipGap;
    cellW_ = std::max((bounds.x1 - bounds.x0 + 2 * kClipGap) / static_cast<float>(side), 1e-6f);
    cellH_ = std::max((bounds.y1 - bounds.y0 + 2 * kClipGap) / static_cast<float>(side), 1e-6f);
    cells_.resize(std::max<std::size_t>(cells_.size(), static_cast<std::size_t>(side * side)));
    for (int c = 0; c < side * side; ++c) cells_[static_cast<std::size_t>(c)].clear();
    auto cellOf = [](float at, float origin, float size, int last) {
        return std::clamp(static_cast<int>((at - origin) / size), 0, last);
    };

    predStart_.assign(1, 0);
    preds_.clear();
    for (uint32_t j = begin; j < end; ++j) {
        const ClipBox& box = boxes[j];
        // A box widened by the gap meets every cell of each box it may overlap (widened alike).
        const int cx0 = cellOf(box.x0 - kClipGap, originX_, cellW_, columns_ - 1);
        const int cx1 = cellOf(box.x1 + kClipGap, originX_, cellW_, columns_ - 1);
        const int cy0 = cellOf(box.y0 - kClipGap, originY_, cellH_, rows_ - 1);
        const int cy1 = cellOf(box.y1 + kClipGap, originY_, cellH_, rows_ - 1);
        const std::size_t mark = preds_.size();
        uint32_t tested = 0;
        bool tooMany = false;
        for (int cy = cy0; cy <= cy1 && !tooMany; ++cy) {
            for (int cx = cx0; cx <= cx1 && !tooMany; ++cx) {
                for (uint32_t i : cells_[static_cast<std::size_t>(cy * columns_ + cx)]) {
                    if (seen_[i] == j) continue;
                    seen_[i] = j;
                    if (++tested > kPairBudget) {
                        tooMany = true;
                        break;
                    }
                    if (mayOverlap(boxes[i], box)) preds_.push_back(i - begin);
                }
            }
        }
        if (tooMany && j > begin) {
            preds_.resize(mark);
            return j;
        }
        for (int cy = cy0; cy <= cy1; ++cy) {
            for (int cx = cx0; cx <= cx1; ++cx) cells_[static_cast<std::size_t>(cy * columns_ + cx)].push_back(j);
        }
        predStart_.push_back(static_cast<uint32_t>(preds_.size()));
    }
    return end;
}

void DrawScheduler::orderStretch(const uint32_t* materials, uint32_t begin, uint32_t end, uint32_t materialCount,
                                 uint32_t& current, std::vector<uint32_t>& order) {
    const uint32_t n = end - begin;
    // Who waits for whom: the earlier draw of each pair that may overlap goes first.
    succStart_.assign(n + 1, 0);
    waiting_.assign(n, 0);
    for (uint32_t j = 0; j < n; ++j) {
        waiting_[j] = predStart_[j + 1] - predStart_[j];
        for (uint32_t p = predStart_[j]; p < predStart_[j + 1]; ++p) ++succStart_[preds_[p] + 1];
    }
    for (uint32_t i = 0; i < n; ++i) succStart_[i + 1] += succStart_[i];
    succs_.resize(preds_.size());
    std::vector<uint32_t>& fill = seen_;  // free again: reused as the fill position of each draw's list
    for (uint32_t i = 0; i < n; ++i) fill[begin + i] = succStart_[i];
    for (uint32_t j = 0; j < n; ++j) {
        for (uint32_t p = predStart_[j]; p < predStart_[j + 1]; ++p) succs_[fill[begin + preds_[p]]++] = j;
    }
    for (uint32_t i = begin; i < end; ++i) fill[i] = UINT32_MAX;

    for (uint32_t m = 0; m < materialCount; ++m) free_[m].clear();
    // The materials that may have free draws, looked through when switching.
    offered_.clear();
    isOffered_.assign(materialCount, 0);
    auto release = [&](uint32_t j) {
        const uint32_t material = materials[begin + j];
        if (!isOffered_[material]) {
            isOffered_[material] = 1;
            offered_.push_back(material);
        }
        std::vector<uint32_t>& heap = free_[material];
        heap.push_back(j);
        std::push_heap(heap.begin(), heap.end(), std::greater<uint32_t>());
    };
    for (uint32_t j = 0; j < n; ++j) {
        if (waiting_[j] == 0) release(j);
    }
    for (uint32_t done = 0; done < n; ++done) {
        if (current == kNoMaterial || current >= materialCount || free_[current].empty()) {
            // The material with the most draws free to go; the first offered among equals.
            std::size_t best = 0;
            std::size_t kept = 0;
            for (uint32_t m : offered_) {
                if (free_[m].empty()) {
                    isOffered_[m] = 0;
                    continue;
                }
                offered_[kept++] = m;
                if (free_[m].size() > best) {
                    best = free_[m].size();
                    current = m;
                }
            }
            offered_.resize(kept);
        }
        std::vector<uint32_t>& heap = free_[current];
        std::pop_heap(heap.begin(), heap.end(), std::greater<uint32_t>());
        const uint32_t j = heap.back();
        heap.pop_back();
        order.push_back(begin + j);
        for (uint32_t s = succStart_[j]; s < succStart_[j + 1]; ++s) {
            if (--waiting_[succs_[s]] == 0) release(succs_[s]);
        }
    }
}

} // namespace engine::detail
