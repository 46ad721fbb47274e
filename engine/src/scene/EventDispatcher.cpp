#include "engine/scene/EventDispatcher.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace engine {

namespace {

constexpr const char* kTag = "EventDispatcher";

// One registration. The sequence number orders listeners of equal priority and tells a snapshot taken before
// a remove-and-add apart from the new registration.
struct Record {
    RefPtr<EventListener> listener;
    std::uint64_t seq;
};

// What one dispatch delivers to, fixed when the dispatch starts.
using Snapshot = std::vector<Record>;

bool matches(const EventListener* listener, EventListener::Type type, const std::string* customName) {
    if (listener->getType() != type) return false;
    if (customName) return static_cast<const EventListenerCustom*>(listener)->getEventName() == *customName;
    return true;
}

bool sortedBySiblingOrder(const std::vector<Node*>& children) {
    return std::is_sorted(children.begin(), children.end(), [](const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
}

} // namespace

struct EventDispatcher::Impl {
    std::vector<Record> listeners; // every registration, in order of adding
    std::unordered_map<EventListener*, std::uint64_t> seqOf;
    std::unordered_map<Node*, std::vector<EventListener*>> byNode; // scene-graph listeners, in order of adding
    std::uint64_t nextSeq = 1;

    bool isCurrent(const Record& record) const {
        auto it = seqOf.find(record.listener.get());
        return it != seqOf.end() && it->second == record.seq;
    }

    bool isActive(const Record& record) const {
        EventListener* listener = record.listener.get();
        if (!isCurrent(record) || !listener->isEnabled() || listener->isPaused()) return false;
        Node* node = listener->getAssociatedNode();
        return !node || node->isRunning();
    }

    void add(EventListener* listener, Node* node, int priority) {
        listener->setAssociatedNode(node);
        listener->setFixedPriority(priority);
        listener->setRegistered(true);
        listener->setPaused(node && !node->isRunning());
        const std::uint64_t seq = nextSeq++;
        listeners.push_back({listener, seq});
        seqOf[listener] = seq;
        if (node) byNode[node].push_back(listener);
    }

    // Unregisters without releasing: the caller drops `graveyard` once the bookkeeping is consistent, because a
    // listener's last release may destroy nodes (captured in its callbacks) that call back into the dispatcher.
    void remove(EventListener* listener, std::vector<RefPtr<EventListener>>& graveyard) {
        auto it = std::find_if(listeners.begin(), listeners.end(),
                               [listener](const Record& r) { return r.listener.get() == listener; });
        if (it == listeners.end()) return;
        graveyard.push_back(std::move(it->listener));
        listeners.erase(it);
        seqOf.erase(listener);
        if (Node* node = listener->getAssociatedNode()) {
            auto owned = byNode.find(node);
            if (owned != byNode.end()) {
                auto& list = owned->second;
                list.erase(std::remove(list.begin(), list.end(), listener), list.end());
                if (list.empty()) byNode.erase(owned);
            }
        }
        listener->setRegistered(false);
        listener->setAssociatedNode(nullptr);
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
            static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches().clear();
        }
    }

    template <typename Pred>
    void removeIf(Pred pred) {
        std::vector<EventListener*> doomed;
        for (const Record& r : listeners) {
            if (pred(r.listener.get())) doomed.push_back(r.listener.get());
        }
        std::vector<RefPtr<EventListener>> graveyard;
        for (EventListener* listener : doomed) remove(listener, graveyard);
    }

    bool hasSceneGraphListener(EventListener::Type type, const std::string* customName) const {
        for (const auto& entry : byNode) {
            for (const EventListener* listener : entry.second) {
                if (matches(listener, type, customName)) return true;
            }
        }
        return false;
    }

    // Nodes of the running scene that have listeners, in drawing order: negative-z children, the node, the
    // rest, siblings by local z then arrival.
    void collectDrawOrder(Node* node, std::vector<Node*>& out) const {
        const std::vector<Node*>& children = node->getChildren().data();
        std::vector<Node*> sorted;
        const std::vector<Node*>* kids = &children;
        if (!sortedBySiblingOrder(children)) {
            sorted = children;
            std::stable_sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
                if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
                return a->getOrderOfArrival() < b->getOrderOfArrival();
            });
            kids = &sorted;
        }
        std::size_t i = 0;
        for (; i < kids->size() && (*kids)[i]->getLocalZOrder() < 0; ++i) collectDrawOrder((*kids)[i], out);
        if (byNode.count(node)) out.push_back(node);
        for (; i < kids->size(); ++i) collectDrawOrder((*kids)[i], out);
    }

    // Front-most first: higher global z, then drawn later. Empty when nothing runs.
    std::vector<Node*> sceneGraphOrder() const {
        std::vector<Node*> order;
        Scene* scene = Director::getInstance()->getRunningScene();
        if (!scene) return order;
        collectDrawOrder(scene, order);
        std::stable_sort(order.begin(), order.end(),
                         [](const Node* a, const Node* b) { return a->getGlobalZOrder() < b->getGlobalZOrder(); });
        std::reverse(order.begin(), order.end());
        return order;
    }

    Snapshot snapshot(EventListener::Type type, const std::string* customName,
                      const std::vector<Node*>& sceneOrder) const {
        std::vector<const Record*> fixed;
        for (const Record& r : listeners) {
            if (!r.listener->getAssociatedNode() && matches(r.listener.get(), type, customName)) fixed.push_back(&r);
        }
        std::stable_sort(fixed.begin(), fixed.end(), [](const Record* a, const Record* b) {
            return a->listener->getFixedPriority() < b->listener->getFixedPriority();
        });
        Snapshot out;
        auto firstPositive = std::find_if(fixed.begin(), fixed.end(),
                                          [](const Record* r) { return r->listener->getFixedPriority() > 0; });
        for (auto it = fixed.begin(); it != firstPositive; ++it) out.push_back(**it);
        for (Node* node : sceneOrder) {
            for (EventListener* listener : byNode.at(node)) {
                if (matches(listener, type, customName)) out.push_back({listener, seqOf.at(listener)});
            }
        }
        for (auto it = firstPositive; it != fixed.end(); ++it) out.push_back(**it);
        return out;
    }

    Snapshot snapshotFor(EventListener::Type type, const std::string* customName) const {
        const bool needsOrder = hasSceneGraphListener(type, customName);
        return snapshot(type, customName, needsOrder ? sceneGraphOrder() : std::vector<Node*>());
    }

    // Calls `fn(listener)` for each active listener in order until `fn` returns false or the event is stopped.
    // The node of a scene-graph listener is the event's current target and is kept alive for the call.
    // Returns false when the event was stopped.
    template <typename Listener, typename Fn>
    bool deliver(const Snapshot& snapshot, Event* event, Fn fn) const {
        for (const Record& record : snapshot) {
            if (!isActive(record)) continue;
            RefPtr<Node> target = record.listener->getAssociatedNode();
            event->setCurrentTarget(target.get());
            const bool goOn = fn(static_cast<Listener*>(record.listener.get()));
            event->setCurrentTarget(nullptr);
            if (event->isStopped()) return false;
            if (!goOn) break;
        }
        return true;
    }

    // One-by-one listeners take each touch in turn; all-at-once listeners get what no swallowing claimer took.
    void dispatchTouch(EventTouch* event) {
        using Code = EventTouch::EventCode;
        const std::vector<Touch*> touches = event->getTouches();
        if (touches.empty()) return;
        const Code code = event->getEventCode();

        const bool needsOrder = hasSceneGraphListener(EventListener::Type::TOUCH_ONE_BY_ONE, nullptr) ||
                                hasSceneGraphListener(EventListener::Type::TOUCH_ALL_AT_ONCE, nullptr);
        const std::vector<Node*> order = needsOrder ? sceneGraphOrder() : std::vector<Node*>();
        const Snapshot oneByOne = snapshot(EventListener::Type::TOUCH_ONE_BY_ONE, nullptr, order);
        const Snapshot allAtOnce = snapshot(EventListener::Type::TOUCH_ALL_AT_ONCE, nullptr, order);

        std::vector<Touch*> remaining = touches;
        bool running = true;
        for (auto touch = touches.begin(); running && touch != touches.end(); ++touch) {
            bool swallowed = false;
            running = deliver<EventListenerTouchOneByOne>(oneByOne, event, [&](EventListenerTouchOneByOne* l) {
                std::vector<Touch*>& claimed = l->claimedTouches();
                if (code == Code::BEGAN) {
                    if (!l->onTouchBegan(*touch, event)) return true;
                    // A listener removed by its own callback has no claims left to add to.
                    if (l->isRegistered() && std::find(claimed.begin(), claimed.end(), *touch) == claimed.end()) {
                        claimed.push_back(*touch);
                    }
                } else {
                    auto held = std::find(claimed.begin(), claimed.end(), *touch);
                    if (held == claimed.end()) return true;
                    if (code == Code::MOVED) {
                        if (l->onTouchMoved) l->onTouchMoved(*touch, event);
                    } else {
                        // Released before the call, so a callback that dispatches again sees the touch as gone.
                        claimed.erase(held);
                        auto& cb = code == Code::ENDED ? l->onTouchEnded : l->onTouchCancelled;
                        if (cb) cb(*touch, event);
                    }
                }
                // Read after the call: a listener may switch swallowing while it holds a touch.
                swallowed = l->isSwallowTouches();
                return !swallowed;
            });
            if (swallowed) {
                auto taken = std::find(remaining.begin(), remaining.end(), *touch);
                if (taken != remaining.end()) remaining.erase(taken);
            }
        }

        if (running && !remaining.empty()) {
            deliver<EventListenerTouchAllAtOnce>(allAtOnce, event, [&](EventListenerTouchAllAtOnce* l) {
                const auto& cb = code == Code::BEGAN   ? l->onTouchesBegan
                                 : code == Code::MOVED ? l->onTouchesMoved
                                 : code == Code::ENDED ? l->onTouchesEnded
                                                       : l->onTouchesCancelled;
                if (cb) cb(remaining, event);
                return true;
            });
        }

        // A finished touch is gone for good: drop it from claimers that were off stage, disabled or skipped by a
        // stop, so a later touch at the same address is not taken for it.
        if (code == Code::ENDED || code == Code::CANCELLED) {
            for (const Record& record : listeners) {
                if (record.listener->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
                auto& claimed = static_cast<EventListenerTouchOneByOne*>(record.listener.get())->claimedTouches();
                for (Touch* touch : touches) {
                    claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
                }
            }
        }
    }
};

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        ENGINE_LOG_WARN(kTag, "scene-graph listener needs a listener and a node");
        return;
    }
    if (listener->isRegistered() || !listener->checkAvailable()) {
        ENGINE_LOG_WARN(kTag, "listener not added: %s",
                        listener->isRegistered() ? "already registered" : "callbacks missing");
        return;
    }
    impl_->add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0) {
        ENGINE_LOG_WARN(kTag, "fixed-priority listener needs a listener and a priority other than 0");
        return;
    }
    if (listener->isRegistered() || !listener->checkAvailable()) {
        ENGINE_LOG_WARN(kTag, "listener not added: %s",
                        listener->isRegistered() ? "already registered" : "callbacks missing");
        return;
    }
    impl_->add(listener, nullptr, priority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& name,
                                                             const std::function<void(EventCustom*)>& callback) {
    EventListenerCustom* listener = EventListenerCustom::create(name, callback);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !impl_) return;
    std::vector<RefPtr<EventListener>> graveyard;
    impl_->remove(listener, graveyard);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    impl_->removeIf([type](const EventListener* l) { return l->getType() == type; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node || !impl_) return;
    auto owned = impl_->byNode.find(node);
    if (owned != impl_->byNode.end()) {
        std::vector<EventListener*> doomed = owned->second;
        std::vector<RefPtr<EventListener>> graveyard;
        for (EventListener* listener : doomed) impl_->remove(listener, graveyard);
    }
    if (recursive) {
        // A copy: releasing listeners may change the tree.
        Vector<Node*> children = node->getChildren();
        for (Node* child : children) removeEventListenersForTarget(child, true);
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& name) {
    impl_->removeIf([&name](const EventListener* l) {
        return l->getType() == EventListener::Type::CUSTOM &&
               static_cast<const EventListenerCustom*>(l)->getEventName() == name;
    });
}

void EventDispatcher::removeAllEventListeners() {
    if (!impl_) return;
    impl_->removeIf([](const EventListener*) { return true; });
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
    if (!listener || !listener->isRegistered() || listener->getAssociatedNode() || fixedPriority == 0) {
        ENGINE_LOG_WARN(kTag, "setPriority needs a registered fixed-priority listener and a priority other than 0");
        return;
    }
    listener->setFixedPriority(fixedPriority);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (!node || !impl_) return;
    auto owned = impl_->byNode.find(node);
    if (owned != impl_->byNode.end()) {
        for (EventListener* listener : owned->second) listener->setPaused(true);
    }
    if (recursive) {
        for (Node* child : node->getChildren()) pauseEventListenersForTarget(child, true);
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (!node || !impl_) return;
    auto owned = impl_->byNode.find(node);
    if (owned != impl_->byNode.end()) {
        for (EventListener* listener : owned->second) listener->setPaused(false);
    }
    if (recursive) {
        for (Node* child : node->getChildren()) resumeEventListenersForTarget(child, true);
    }
}

std::size_t EventDispatcher::getListenerCount() const { return impl_->listeners.size(); }

void EventDispatcher::onNodeEnter(Node* node) { resumeEventListenersForTarget(node, false); }

void EventDispatcher::onNodeExit(Node* node) { pauseEventListenersForTarget(node, false); }

void EventDispatcher::onNodeCleanup(Node* node) { removeEventListenersForTarget(node, false); }

void EventDispatcher::dispatchCustomEvent(const std::string& name, void* userData) {
    EventCustom event(name);
    event.setUserData(userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !enabled_) return;
    // A listener may drop the last outside reference to the dispatcher (a director reset, say).
    RefPtr<EventDispatcher> keepAlive(this);
    event->resetStopped();
    switch (event->getType()) {
    case Event::Type::KEYBOARD: {
        auto* key = static_cast<EventKeyboard*>(event);
        impl_->deliver<EventListenerKeyboard>(impl_->snapshotFor(EventListener::Type::KEYBOARD, nullptr), event,
                                              [key](EventListenerKeyboard* l) {
                                                  auto& cb = key->isPressed() ? l->onKeyPressed : l->onKeyReleased;
                                                  if (cb) cb(key->getKeyCode(), key);
                                                  return true;
                                              });
        break;
    }
    case Event::Type::CUSTOM: {
        auto* custom = static_cast<EventCustom*>(event);
        impl_->deliver<EventListenerCustom>(impl_->snapshotFor(EventListener::Type::CUSTOM, &custom->getEventName()),
                                            event, [custom](EventListenerCustom* l) {
                                                l->invoke(custom);
                                                return true;
                                            });
        break;
    }
    case Event::Type::TOUCH:
        impl_->dispatchTouch(static_cast<EventTouch*>(event));
        break;
    }
    event->setCurrentTarget(nullptr);
}

} // namespace engine
