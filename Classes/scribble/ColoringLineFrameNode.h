#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "scribble/ColoringNode.h"
#include "scribble/PatternLoadRelay.h"

class Pattern;

/// A colouring node whose template is a region map made from a line art by a `Pattern`. Made from a line
/// art file (`init`, then `setPattern`), or drawing into the canvas of another node (`createWithCanvas`,
/// then `setPattern` with a ready pattern and `uploadRenderPara`). Taps fill only once the region map is
/// complete and `updatePattern` has run; before that `coloring` answers false.
class ColoringLineFrameNode : public ColoringNode, public PatternLoadRelay {
public:
    /// A node with no template yet, filling into `canvas`, which stays its owner's; null for a null canvas.
    static ColoringLineFrameNode* createWithCanvas(engine::RenderTexture* canvas);
    /// A node showing `file` as template and line frame; null when it does not load.
    static ColoringLineFrameNode* create(const std::string& file);
    using ColoringNode::init;
    virtual bool init(const std::string& file);
    /// The line art's own regions come from the pattern pass, not from the file.
    void initPattern(const std::string&) override {}

    /// Starts a worker pass over `file` (boundary tolerance `tolerance`) whose region map becomes the
    /// template; the previous pattern is removed. False, keeping it, when the file does not load.
    bool setPattern(const std::string& file, int tolerance);
    /// Uses `pattern`'s picture as the template and its size as the node's; the caller then runs
    /// `uploadRenderPara`. The pattern's delegate is left as it is.
    void setPattern(Pattern* pattern);
    /// Takes the pattern's finished region map as the decoded template and computes its bounds.
    void updatePattern();
    /// Shows the region map in place of the drawing (and empties the canvas); off does nothing.
    void debugPattern(bool on);

    void loadEnded(Pattern* pattern) override;

protected:
    ColoringLineFrameNode() = default;

private:
    bool initWithCanvas(engine::RenderTexture* canvas);
};
