#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class GLProgramState;

/// Draws its children only where its stencil node draws (or, inverted, only where it does not).
///
/// The stencil is drawn into one stencil-buffer bit per nesting level (up to eight), without colour, then
/// the children are drawn where every enclosing level allows. The switches are custom commands at this
/// node's global z, so children with a higher global z draw later and outside the clip. Inside a render
/// texture clipping needs one made with a depth-stencil buffer. The stencil is not a child: it is drawn with
/// this node's transform and gets the stage hooks with it.
class ClippingNode : public Node {
public:
    /// Null stencil for now; without one an inverted node shows its children and a plain one shows nothing.
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    bool hasContent() const { return !children_.empty(); }

    /// When set, children show outside the stencil instead of inside.
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    /// Below 1 the stencil's sprites count only where their texel alpha is above the threshold (through the
    /// alpha-test program); 1 (the default) counts their whole rectangles.
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return alphaThreshold_; }

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

protected:
    ClippingNode() = default;
    ~ClippingNode() override;

private:
    void applyAlphaTest(Node* node, GLProgramState* state, GLProgramState* replaced);

    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;
    RefPtr<GLProgramState> alphaTestState_;
    // Set by the opening command when the stencil level could be had; read by the two after it.
    bool clipOpen_ = false;
};

} // namespace engine
