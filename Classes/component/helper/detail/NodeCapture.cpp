/*
 * Draws nodes into an off-screen picture by changing the nodes themselves for a moment. Their
 * placement is saved, they are centred and scaled, visited into the target and then put back, so
 * the order of these steps matters. fillScale supplies a scale that makes screen-sized content
 * cover the picture.
 */
#include "component/helper/detail/NodeCapture.h"

#include <algorithm>
#include <vector>

#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace helper_detail {

RenderTexture* captureNodes(const Vector<Node*>& nodes, const Size& size, float scale,
                            const CaptureOptions& options) {
    // Fractions of a pixel are cut off. The target is made first, so a failure returns before any
    // node has been changed.
    RenderTexture* target = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                  options.depthStencil);
    if (!target) return nullptr;

    struct Saved {
        float scaleX, scaleY;
        bool ignoreAnchor;
        Vec2 position, anchor;
    };
    std::vector<Saved> saved;
    saved.reserve(nodes.size());
    for (Node* node : nodes) {
        saved.push_back({node->getScaleX(), node->getScaleY(), node->isIgnoreAnchorPointForPosition(),
                         node->getPosition(), node->getAnchorPoint()});
        // With the anchor ignored, the position below would not place the node's centre.
        node->setIgnoreAnchorPointForPosition(false);
        node->setScale(scale);
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        node->setPosition(size.width * 0.5f, size.height * 0.5f);
    }

    Renderer* renderer = Director::getInstance()->getRenderer();
    if (options.clear)
        target->beginWithClear(0, 0, 0, 0);
    else
        target->begin();
    // The identity matrix leaves out the node's real parents, so its position counts within the
    // picture.
    for (Node* node : nodes) node->visit(renderer, Mat4::IDENTITY, 0);
    target->end();
    // Carries out the queued drawing before the nodes get their old state back.
    renderer->flush();

    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node* node = nodes.at(i);
        const Saved& s = saved[i];
        node->setScaleX(s.scaleX);
        node->setScaleY(s.scaleY);
        node->setIgnoreAnchorPointForPosition(s.ignoreAnchor);
        node->setPosition(s.position);
        node->setAnchorPoint(s.anchor);
    }
    if (options.smooth) target->getSprite()->getTexture()->setAntiAliasTexParameters();
    return target;
}

float fillScale(const Size& size) {
    Size visible = Director::getInstance()->getVisibleSize();
    // Avoids a division by zero while there is no visible area.
    if (visible.width <= 0 || visible.height <= 0) return 1.0f;
    // For a 480x400 picture of a 960x640 area the ratios are 0.5 and 0.625. Taking 0.625 gives
    // 600x400, which fills the height and overhangs the width.
    return std::max(size.width / visible.width, size.height / visible.height);
}

} // namespace helper_detail
