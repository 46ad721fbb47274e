#pragma once

namespace engine {

/// Nested stencil clipping in the current render target, one stencil bit per level (up to kMaxLevels).
/// Every call acts on GL at once: place them with CustomCommands around the stencil's and the clipped
/// content's draws. Render thread only.
class StencilState {
public:
    static constexpr int kMaxLevels = 8;

    /// Opens the next level: saves the stencil state, resets this level's bit (to 1 when `inverted`) and
    /// makes the draws that follow write the bit (to 0 when `inverted`) where they cover, with no colour.
    /// False, changing nothing, when every level is in use or the target has no stencil buffer (logged
    /// once per process).
    static bool beginClip(bool inverted);
    /// The draws that follow show only where every open level allows. Call after a successful beginClip.
    static void beginClippedContent();
    /// Closes the innermost level and restores the state its beginClip saved.
    static void endClip();
    /// Open levels in the current target.
    static int getOpenLevels();

    /// Sets the open levels aside (stencil test off, full write mask) while another target is drawn into;
    /// levels opened meanwhile start again at bit 0. `resume` restores what `suspend` saved.
    static void suspend();
    static void resume();
};

} // namespace engine
