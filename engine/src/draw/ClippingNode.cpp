/*
 * Draws its children only where a stencil node draws, or only outside it when inverted. visit
 * queues a fixed sequence: open the clip, draw the stencil, switch to content, draw the content,
 * close the clip. The stencil state changes when those commands run, not during visit. The stencil
 * is held apart from the children, so this class passes on transforms and lifecycle calls itself.
 * With a threshold below 1 it also swaps an alpha-test program into the stencil's sprites and
 * takes it out again later.
 */
#include "engine/draw/ClippingNode.h"

#include "DrawSupport.h"
#include "engine/draw/Sprite.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/StencilState.h"

namespace engine {
namespace {

const char* const kAlphaValueUniform = "u_alphaValue";

// A node without a program state counts as standard. Sprites with a custom program answer false
// and so keep their own shader.
bool usesStandardProgram(const Node* node) {
    GLProgramState* state = node->getGLProgramState();
    if (!state) return true;
    GLProgram* program = state->getGLProgram();
    return program && program->getName() == kShader_PositionTextureColor;
}

} // namespace

ClippingNode* ClippingNode::create() {
    auto* node = new ClippingNode();
    return detail::autoreleasedOrNull(node, node->init());
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node) node->setStencil(stencil);
    return node;
}

bool ClippingNode::init() { return Node::init(); }

ClippingNode::~ClippingNode() {
    // Others may still hold the stencil after this node is gone, so its sprites give up the
    // alpha-test state here.
    if (stencil_ && alphaTestState_) applyAlphaTest(stencil_.get(), nullptr, alphaTestState_.get());
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    // This reference keeps the old stencil alive through its exit calls and the replacement of
    // stencil_.
    RefPtr<Node> old = stencil_;
    if (old) {
        if (running_ && old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        if (alphaTestState_) applyAlphaTest(old.get(), nullptr, alphaTestState_.get());
    }
    stencil_ = stencil;
    if (stencil_ && running_) {
        stencil_->onEnter();
        // The new stencil catches up only with the stages this node has already passed.
        if (transitionFinished_) stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::setAlphaThreshold(float threshold) {
    if (threshold == alphaThreshold_) return;
    alphaThreshold_ = threshold;
    if (alphaTestState_) {
        // Below 1 the existing state just gets the new uniform. At 1 or above the sprites are
        // restored, but the state is kept for a later return below 1.
        if (threshold < 1.0f) {
            alphaTestState_->setUniformFloat(kAlphaValueUniform, threshold);
        } else if (stencil_) {
            applyAlphaTest(stencil_.get(), nullptr, alphaTestState_.get());
        }
    }
}

// Walks the whole subtree in one of two modes. With replaced null it installs state on sprites
// using the standard program. With replaced set it touches only sprites still carrying that state,
// so a shader assigned in the meantime survives. Nodes that are not sprites are left alone, but
// their children are still searched.
void ClippingNode::applyAlphaTest(Node* node, GLProgramState* state, GLProgramState* replaced) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        GLProgramState* current = sprite->getGLProgramState();
        bool replace = replaced ? current == replaced : (current != state && usesStandardProgram(sprite));
        if (replace) sprite->setGLProgramState(state);
    }
    for (Node* child : node->getChildren()) applyAlphaTest(child, state, replaced);
}

void ClippingNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!visible_) return;
    if (!stencil_ || !stencil_->isVisible()) {
        // Nothing to cut away when inverted; nothing let through otherwise.
        if (inverted_) Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    if (alphaThreshold_ < 1.0f) {
        if (!alphaTestState_) {
            GLProgram* program = GLProgramCache::getInstance()->getGLProgram(kShader_PositionTextureColorAlphaTest);
            alphaTestState_ = GLProgramState::create(program);
            if (alphaTestState_) alphaTestState_->setUniformFloat(kAlphaValueUniform, alphaThreshold_);
        }
        // Runs on every visit, so sprites added to the stencil later are picked up too; those
        // already converted are skipped.
        if (alphaTestState_) applyAlphaTest(stencil_.get(), alphaTestState_.get(), nullptr);
    }

    uint32_t flags = parentFlags;
    // The stencil is visited by hand, so it must be told here that this node's transform changed.
    if (transformUpdated_) flags |= kFlagTransformDirty;
    const Mat4 model = transform(parentTransform);
    // The commands run after visit returns, and the captured reference keeps the node alive until
    // they are dropped. The inverted flag is captured by value, so a later change does not affect
    // a queued clip.
    RefPtr<ClippingNode> self(this);
    bool inverted = inverted_;
    renderer->addCommand(CustomCommand(globalZOrder_, [self, inverted] {
        self->clipOpen_ = StencilState::beginClip(inverted);
    }));
    stencil_->visit(renderer, model, flags);
    renderer->addCommand(CustomCommand(globalZOrder_, [self] {
        // clipOpen_ is set only when the first command runs, so it must be tested inside the
        // command, not during visit. If beginClip returned false, the later steps do nothing and
        // the children are drawn unclipped.
        if (self->clipOpen_) StencilState::beginClippedContent();
    }));
    Node::visit(renderer, parentTransform, parentFlags);
    renderer->addCommand(CustomCommand(globalZOrder_, [self] {
        if (self->clipOpen_) StencilState::endClip();
        self->clipOpen_ = false;
    }));
}

// ---- the stencil goes on and off stage with this node ----

void ClippingNode::onEnter() {
    Node::onEnter();
    // The check prevents a second onEnter on a stencil that is already running.
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    // Exit calls reach the stencil before this node, the reverse of the entering order.
    if (stencil_) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

} // namespace engine
