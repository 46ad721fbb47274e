#pragma once

namespace engine {

/// Sources of the standard programs. Every vertex stage takes world-space "a_position" and applies only
/// "u_PMatrix"; textured stages sample "u_texture" on unit 0 and pass "v_fragmentColor" and "v_texCoord".
/// Fragment sources leave the float precision to GLProgram's prologue.
struct Shaders {
    /// Texel times vertex colour: sprites, quads, meshes.
    static const char* const kPositionTextureColorVert;
    static const char* const kPositionTextureColorFrag;
    /// As above, discarding texels whose alpha is at or below "u_alphaValue" (stencil clipping).
    static const char* const kPositionTextureColorAlphaTestFrag;
    /// The texel alone: what the renderer draws untinted sprites with (every vertex colour opaque white),
    /// where texel times colour is the texel itself.
    static const char* const kPositionTextureVert;
    static const char* const kPositionTextureFrag;
    /// Vertex colour only: solid shapes.
    static const char* const kPositionColorVert;
    static const char* const kPositionColorFrag;
    /// Glyph coverage in the texel's alpha (A8 or RGBA glyph pages) times the vertex colour.
    static const char* const kLabelFrag;
};

} // namespace engine
