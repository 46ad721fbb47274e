#pragma once

namespace engine {

/// Source and destination blend factors, with the GL enum values.
struct BlendFunc {
    unsigned int src = 1;       // GL_ONE
    unsigned int dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA

    /// Blend factors by name, for blend tables kept outside render/ (the GL enum values).
    static constexpr unsigned int kZero = 0;
    static constexpr unsigned int kOne = 1;
    static constexpr unsigned int kSrcAlpha = 0x0302;
    static constexpr unsigned int kOneMinusSrcAlpha = 0x0303;

    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    /// One, one minus source alpha: for premultiplied pictures (the default).
    static const BlendFunc ALPHA_PREMULTIPLIED;
    /// Source alpha, one minus source alpha: for straight-alpha pictures.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    /// Source alpha, one.
    static const BlendFunc ADDITIVE;
    /// One, zero.
    static const BlendFunc DISABLE;
};

} // namespace engine
