#pragma once

#include "scribble/Scribble.h"

/// A paint engine whose stamps land only on the region of a pattern picture that has the chosen region
/// colour, within a tolerance; the pattern is the reference sprite. The colour comes from a target picture
/// (laid from the pattern's top-left corner) or a flat colour.
class ScribblePattern : public Scribble {
public:
    explicit ScribblePattern(engine::Sprite* brush) : Scribble(brush) {}

    /// The pattern, not the target: stamps are placed against it.
    engine::Sprite* getTarget() const override { return pattern_.get(); }
    /// As `setTarget`: a sprite showing the held pattern's texture changes nothing; null is refused.
    void setPattern(engine::Sprite* pattern);
    /// Nearest filtering and clamped edges on the pattern's texture, so regions keep their exact colours.
    void setPatternTexture(engine::Sprite* pattern);
    /// Per channel, out of 255; a difference of 1/255 always passes.
    void setTolerance(int tolerance);
    /// Paints the target picture.
    void setTarget(engine::Sprite* target) override;
    /// Paints the flat colour (channels 0 to 1); the target picture is kept for later.
    void setTarget(const engine::Color4F& color);
    /// The region colour stamps are limited to (channels 0 to 1, straight alpha).
    void setPatternColor(const engine::Color4F& color);

protected:
    const char* fragmentSource() const override;

private:
    engine::RefPtr<engine::Sprite> pattern_;
};
