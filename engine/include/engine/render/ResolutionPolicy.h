#pragma once

namespace engine {

/// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
    /// Stretches the design to the frame; x and y scale differ.
    EXACT_FIT,
    /// Scales uniformly to cover the whole frame; the design is cropped on one axis.
    NO_BORDER,
    /// Scales uniformly to fit inside the frame; bars on one axis.
    SHOW_ALL,
};

} // namespace engine
