#pragma once

#include "scribble/Scribble.h"

/// A paint engine whose stamps land only where a shape picture is not transparent; the shape is the
/// reference sprite. The colour comes from a target picture or a flat colour.
class ScribbleShape : public Scribble {
public:
    explicit ScribbleShape(engine::Sprite* brush) : Scribble(brush) {}

    /// The shape, not the target: stamps are placed against it.
    engine::Sprite* getTarget() const override { return shape_.get(); }
    /// As `setTarget`: a sprite showing the held shape's texture changes nothing; null is refused.
    void setShape(engine::Sprite* shape);
    void setShapeTexture(engine::Sprite* shape);
    /// Paints the target picture.
    void setTarget(engine::Sprite* target) override;
    /// Paints the flat colour (channels 0 to 1); the target picture is kept for later.
    void setTarget(const engine::Color4F& color);

protected:
    const char* fragmentSource() const override;

private:
    engine::RefPtr<engine::Sprite> shape_;
};
