#pragma once

#include "engine/core/Size.h"
#include "engine/core/Vector.h"

namespace engine {
class Node;
class RenderTexture;
} // namespace engine

namespace helper_detail {

struct CaptureOptions {
    bool depthStencil = false; // needed by clipping nodes among the captured ones
    bool clear = false;        // start from transparent black instead of the framebuffer's undefined content
    bool smooth = false;       // linear filtering on the result
};

/// Draws `nodes` in list order into a new picture of the truncated `size`, each scaled by `scale` and
/// centred on the picture; each node's scale, anchor flag, position and anchor are restored afterwards.
/// Null when the picture cannot be made.
engine::RenderTexture* captureNodes(const engine::Vector<engine::Node*>& nodes, const engine::Size& size,
                                    float scale, const CaptureOptions& options);

/// The larger of the two ratios of `size` to the visible size.
float fillScale(const engine::Size& size);

} // namespace helper_detail
