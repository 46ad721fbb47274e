/*
 * Turns a touch on a line drawing into a region choice and paints within that region. Loading a
 * pattern hides it under the canvas and hands its line art to the paint engine; a single-point
 * paint then reads the map colour under the point and makes it the region colour. Two-point
 * strokes reuse that colour, so a single-point paint has to come before them. Both kinds of paint
 * do nothing until the region map is ready.
 */
#include "scribble/ScribbleLineFrameNode.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "scribble/Pattern.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ScribbleLineFrameNode";

} // namespace

ScribbleLineFrameNode* ScribbleLineFrameNode::create(const Size& size) {
    auto* node = new ScribbleLineFrameNode();
    return autoreleasedOrNull(node, node->init(size));
}

bool ScribbleLineFrameNode::setPattern(const std::string& file, bool async, int tolerance) {
    Pattern* pattern = Pattern::create(file);
    // The new pattern is made before the old one is replaced, so a failed load leaves the present
    // pattern in use.
    if (!pattern) return false;  // the decoder logged the file
    replacePattern(pattern);
    pattern->setBoundaryTolerance(tolerance);
    pattern->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The negative z-order puts the pattern beneath the canvas, which was added at the default
    // order.
    addChild(pattern, -1);
    pattern->getLineArt()->setPosition(canvasSize_.width / 2, canvasSize_.height / 2);
    pattern->setVisible(false);
    // The line art is the paint engine's region picture; it shows the region map once a pass has ended.
    getScribble()->setPattern(pattern->getLineArt());
    if (async) {
        pattern->fillPatternAsync();
    } else {
        relayEnded(pattern);
    }
    return true;
}

void ScribbleLineFrameNode::setLineFrame(Node* node, const Vec2& position) {
    if (lineFrame_) lineFrame_->removeFromParent();
    lineFrame_ = node;
    if (!node) return;
    addChild(node);
    node->setPosition(position);
}

// The null test comes first because a node without a pattern has nothing to ask about loading.
bool ScribbleLineFrameNode::regionMapReady() const { return getPatternNode() && !getPatternNode()->isLoading(); }

void ScribbleLineFrameNode::paint(const Vec2& point) {
    if (!regionMapReady()) return;
    Pattern* pattern = getPatternNode();
    const Vec2 local = pattern->convertToNodeSpace(point);
    const float width = static_cast<float>(pattern->getPixelsWide());
    const float height = static_cast<float>(pattern->getPixelsHigh());
    // Only points on the picture choose a region: there is no pixel to read elsewhere.
    if (!(local.x >= 0.0f && local.x < width && local.y > 0.0f && local.y <= height)) return;
    // Node space counts y upwards while picture rows count down from the top. In a picture 100
    // high, y 100 reads row 0 and y 0.5 reads row 99; y 0 would read row 100, past the end, which
    // is why the range test excludes 0 and includes the height.
    const Color4B color = pattern->getPixelColor(static_cast<int>(local.x), static_cast<int>(height - local.y));
    ENGINE_LOG_INFO(kTag, "lTouchedColor %d %d %d %d", color.r, color.g, color.b, color.a);
    // The colour has to reach the engine before the stamp, and it stays there for the strokes that
    // follow.
    setPatternColor(Color4F(color));
    ScribbleNode::paint(point);
}

void ScribbleLineFrameNode::paint(const Vec2& a, const Vec2& b) {
    if (!regionMapReady()) return;
    // No colour is picked here, so a drag that crosses a border keeps painting the region where it
    // began.
    ScribbleNode::paint(a, b);
}

void ScribbleLineFrameNode::debugPattern(bool on) {
    if (!on) return;
    debugPattern_ = true;
    if (lineFrame_) lineFrame_->setVisible(false);
    if (getPatternNode()) getPatternNode()->setVisible(true);
    canvas_->clear(0, 0, 0, 0);
}

void ScribbleLineFrameNode::loadEnded(Pattern* pattern) {
    relayEnded(pattern);
    // debugPattern(false) leaves this flag set, so a pattern that finishes loading after debugging
    // was switched on is also shown and saved.
    if (debugPattern_) {
        debugPattern(true);
        saveDebugPicture(pattern);
    }
}
