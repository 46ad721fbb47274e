#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventListener.h"

namespace engine {

class Node;

/// Delivers events to listeners.
///
/// Order for each event: fixed-priority listeners below 0 (lowest first), then scene-graph listeners (the
/// front-most drawn node first: higher global z, then later in drawing order), then fixed-priority listeners
/// above 0. Scene-graph listeners are inactive while their node is off stage or paused and are removed when
/// the node is cleaned up or destroyed. Listeners added during a dispatch take part from the next event;
/// listeners removed during a dispatch receive nothing more and stay alive until the dispatch returns.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /// `priority` must not be 0 (reserved for scene-graph listeners).
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    /// Adds a fixed-priority (1) listener for the custom event `name` and returns it.
    EventListenerCustom* addCustomEventListener(const std::string& name,
                                                const std::function<void(EventCustom*)>& callback);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForType(EventListener::Type type);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeCustomEventListeners(const std::string& name);
    void removeAllEventListeners();
    void setPriority(EventListener* listener, int fixedPriority);

    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& name, void* userData = nullptr);

    /// While disabled nothing is dispatched (transitions turn touches off this way).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Number of registered listeners (for tests).
    std::size_t getListenerCount() const;
    /// The nodes of the running scene whose scene-graph touch listeners would hear a touch now (enabled,
    /// not paused, on stage), front-most first, each once; for drivers that look for something to touch.
    std::vector<Node*> getTouchTargetNodes() const;

    /// Node hooks: called by nodes as they enter, leave and go.
    void onNodeEnter(Node* node);
    void onNodeExit(Node* node);
    void onNodeCleanup(Node* node);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool enabled_ = true;
};

} // namespace engine
