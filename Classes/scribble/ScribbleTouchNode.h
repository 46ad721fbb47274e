#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/EventListener.h"
#include "scribble/ScribbleNode.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

/// A canvas that paints from its own touches: a stamp where a touch begins and ends, a stroke along each
/// move. Its listener sits at fixed priority 1, so it hears touches anywhere on the screen whatever the
/// node's place and visibility, and swallows the touches it claims. Once disabled it claims no new touch
/// (a touch already claimed goes on painting); nothing enables it again.
class ScribbleTouchNode : public ScribbleNode {
public:
    static ScribbleTouchNode* create(const engine::Size& size);
    using ScribbleNode::init;
    bool init(const engine::Size& size) override;

    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);

    void disable() { enabled_ = false; }
    bool isEnabled() const { return enabled_; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_.get(); }

protected:
    ScribbleTouchNode() = default;
    explicit ScribbleTouchNode(std::unique_ptr<Scribble> scribble) : ScribbleNode(std::move(scribble)) {}
    ~ScribbleTouchNode() override;

    bool enabled_ = true;
    bool paintOnBegan_ = true;
    bool paintOnMoved_ = true;
    bool paintOnEnded_ = true;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};
