#pragma once

#include <vector>

#include "engine/action/ProgressTarget.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

/// Shows part of a sprite as a percentage: a radial sweep around the midpoint (clockwise from twelve
/// o'clock; counter-clockwise reversed) or a bar that grows from the midpoint at the bar change rate.
/// Draws the sprite's texture as triangles, in the sprite's colours. The sprite is not a child; its colour
/// and opacity follow this node's displayed values.
class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Type { RADIAL, BAR };

    /// Null when `sprite` is null. Starts at 0% as a radial timer around the middle.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    /// Shows `sprite` instead; the content size becomes its size.
    void setSprite(Sprite* sprite);

    Type getType() const { return type_; }
    void setType(Type type);
    /// 0 to 100; values outside are clamped.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }

    /// In fractions of the sprite: the centre of the sweep, or where the bar grows from.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    /// Bars only: how much each axis grows with the percentage; (1, 0) grows horizontally only.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    /// Radial: sweep counter-clockwise. Bar: grow from the mirrored midpoint.
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return reverse_; }
    void setReverseProgress(bool reverse) { setReverseDirection(reverse); }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;

    /// Vertices of the shown part in node coordinates (empty at 0%).
    const std::vector<Vertex>& getVertices() const { return vertices_; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ProgressTimer() = default;

private:
    void rebuild();
    void rebuildRadial();
    void rebuildBar();
    Vertex vertexAt(const Vec2& alpha) const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    float percentage_ = 0.0f;
    Vec2 midpoint_ = Vec2(0.5f, 0.5f);
    Vec2 barChangeRate_ = Vec2(1.0f, 1.0f);
    bool reverse_ = false;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<Vertex> scratch_;
};

} // namespace engine
