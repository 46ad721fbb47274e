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

// Siblings draw by local z, then arrival.
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// A node with its ancestors, the scene first and the node last.
struct Placed {
    Node* node;
    std::vector<Node*> path;
};

// Drawing order of two nodes of one tree: a node draws after its negative-z children and before the rest, and
// siblings draw by local z, then arrival.
bool drawnBefore(const Placed& a, const Placed& b) {
    const std::size_t shared = std::min(a.path.size(), b.path.size());
    std::size_t k = 0;
    while (k < shared && a.path[k] == b.path[k]) ++k;
    if (k == a.path.size() && k == b.path.size()) return false;
    if (k == a.path.size()) return b.path[k]->getLocalZOrder() >= 0; // a is an ancestor of b
    if (k == b.path.size()) return a.path[k]->getLocalZOrder() < 0;  // b is an ancestor of a
    return drawsBefore(a.path[k], b.path[k]);
}

} // namespace

struct EventDispatcher::Impl {
    std::vector<Record> listeners; // every registration, in order of adding
    std::unordered_map<EventListener*, std::uint64_t> seqOf;
    std::unordered_map<Node*, std::vector<EventListener*>>
        byNode; // scene-graph listeners, in order of adding
    std::uint64_t nextSeq = 1;
    std::uint64_t nodesVersion = 1; // changes whenever a node gains its first listener or loses its last

    // The last scene-graph order and what it was computed from: each listening node followed by its
    // ancestors with their ordering keys, then a null link. The order stands while every link still holds.
    struct Link {
        Node* node;
        int localZ;
        unsigned int arrival;
        float globalZ;
    };
    struct OrderCache {
        const Scene* scene = nullptr;
        std::uint64_t nodesVersion = 0;
        std::vector<Node*> order;
        std::vector<Link> links;
    };
    mutable OrderCache cache;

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
        if (node) {
            auto& list = byNode[node];
            if (list.empty()) ++nodesVersion;
            list.push_back(listener);
        }
    }

    // Unregisters without releasing: the caller drops `graveyard` once the bookkeeping is consistent, because
    // a listener's last release may destroy nodes (captured in its callbacks) that call back into the
    // dispatcher.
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
                if (list.empty()) {
                    byNode.erase(owned);
                    ++nodesVersion;
                }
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

    // Front-most first: higher global z, then drawn later; only nodes of the running scene. Nodes are placed
    // by their paths from the scene rather than by walking the whole tree, and the result is kept until a
    // listening node, one of its ancestors or their z orders change.
    const std::vector<Node*>& sceneGraphOrder() const {
        const Scene* scene = Director::getInstance()->getRunningScene();
        if (!cacheHolds(scene)) rebuildOrder(scene);
        return cache.order;
    }

    bool cacheHolds(const Scene* scene) const {
        if (cache.scene != scene || cache.nodesVersion != nodesVersion) return false;
        // Only live nodes are read: each chain starts at a listening node (alive while it has listeners) and
        // follows its current parents; stored pointers are compared, never followed.
        const Node* current = nullptr;
        bool chainStart = true;
        for (const Link& link : cache.links) {
            if (chainStart) current = link.node;
            chainStart = !link.node;
            if (!link.node) {
                if (current) return false;
                continue;
            }
            if (current != link.node || current->getLocalZOrder() != link.localZ ||
                current->getOrderOfArrival() != link.arrival || current->getGlobalZOrder() != link.globalZ) {
                return false;
            }
            current = current->getParent();
        }
        return true;
    }

    void rebuildOrder(const Scene* scene) const {
        cache.scene = scene;
        cache.nodesVersion = nodesVersion;
        cache.order.clear();
        cache.links.clear();
        std::vector<Placed> placed;
        placed.reserve(byNode.size());
        for (const auto& entry : byNode) {
            Placed p{entry.first, {}};
            for (Node* n = entry.first; n; n = n->getParent()) {
                p.path.push_back(n);
                cache.links.push_back({n, n->getLocalZOrder(), n->getOrderOfArrival(), n->getGlobalZOrder()});
            }
            cache.links.push_back({nullptr, 0, 0, 0.0f});
            if (!scene || p.path.back() != scene) continue;
            std::reverse(p.path.begin(), p.path.end());
            placed.push_back(std::move(p));
        }
        std::vector<const Placed*> sorted;
        sorted.reserve(placed.size());
        for (const Placed& p : placed) sorted.push_back(&p);
        std::sort(sorted.begin(), sorted.end(), [](const Placed* a, const Placed* b) {
            const float za = a->node->getGlobalZOrder(), zb = b->node->getGlobalZOrder();
            if (za != zb) return za > zb;
            return drawnBefore(*b, *a);
        });
        cache.order.reserve(sorted.size());
        for (const Placed* p : sorted) cache.order.push_back(p->node);
    }

    Snapshot snapshot(EventListener::Type type, const std::string* customName,
                      const std::vector<Node*>& sceneOrder) const {
        std::vector<const Record*> fixed;
        for (const Record& r : listeners) {
            if (!r.listener->getAssociatedNode() && matches(r.listener.get(), type, customName))
                fixed.push_back(&r);
        }
        std::stable_sort(fixed.begin(), fixed.end(), [](const Record* a, const Record* b) {
            return a->listener->getFixedPriority() < b->listener->getFixedPriority();
        });
        Snapshot out;
        out.reserve(fixed.size() + sceneOrder.size());
        auto firstPositive = std::find_if(
            fixed.begin(), fixed.end(), [](const Record* r) { return r->listener->getFixedPriority() > 0; });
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

    // Calls `fn(listener)` for each active listener in order until `fn` returns false or the event is
    // stopped. The node of a scene-graph listener is the event's current target and is kept alive for the
    // call. Returns false when the event was stopped.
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

    // One-by-one listeners take each touch in turn; all-at-once listeners get what no swallowing claimer
    // took.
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
            running =
                deliver<EventListenerTouchOneByOne>(oneByOne, event, [&](EventListenerTouchOneByOne* l) {
                    std::vector<Touch*>& claimed = l->claimedTouches();
                    if (code == Code::BEGAN) {
                        if (!l->onTouchBegan(*touch, event)) return true;
                        // A listener removed by its own callback has no claims left to add to.
                        if (l->isRegistered() &&
                            std::find(claimed.begin(), claimed.end(), *touch) == claimed.end()) {
                            claimed.push_back(*touch);
                        }
                    } else {
                        auto held = std::find(claimed.begin(), claimed.end(), *touch);
                        if (held == claimed.end()) return true;
                        if (code == Code::MOVED) {
                            if (l->onTouchMoved) l->onTouchMoved(*touch, event);
                        } else {
                            // Released before the call, so a callback that dispatches again sees the touch as
                            // gone.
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

        // A finished touch is gone for good: drop it from claimers that were off stage, disabled or skipped
        // by a stop, so a later touch at the same address is not taken for it.
        if (code == Code::ENDED || code == Code::CANCELLED) {
            for (const Record& record : listeners) {
                if (record.listener->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
                auto& claimed =
                    static_cast<EventListenerTouchOneByOne*>(record.listener.get())->claimedTouches();
                for (Touch* touch : touches) {
                    claimed.erase(std::remove(claimed.begin(), claimed.end(), touch), claimed.end());
                }
            }
        }
    }
};

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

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

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& name, const std::function<void(EventCustom*)>& callback) {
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
        ENGINE_LOG_WARN(kTag,
                        "setPriority needs a registered fixed-priority listener and a priority other than 0");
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

std::size_t EventDispatcher::getListenerCount() const {
    return impl_->listeners.size();
}

std::vector<Node*> EventDispatcher::getTouchTargetNodes() const {
    std::vector<Node*> out;
    if (!impl_->hasSceneGraphListener(EventListener::Type::TOUCH_ONE_BY_ONE, nullptr) &&
        !impl_->hasSceneGraphListener(EventListener::Type::TOUCH_ALL_AT_ONCE, nullptr)) {
        return out;
    }
    for (Node* node : impl_->sceneGraphOrder()) {
        if (!node->isRunning()) continue;
        for (const EventListener* listener : impl_->byNode.at(node)) {
            const bool touch = listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE ||
                               listener->getType() == EventListener::Type::TOUCH_ALL_AT_ONCE;
            if (touch && listener->isEnabled() && !listener->isPaused()) {
                out.push_back(node);
                break;
            }
        }
    }
    return out;
}

void EventDispatcher::onNodeEnter(Node* node) {
    resumeEventListenersForTarget(node, false);
}

void EventDispatcher::onNodeExit(Node* node) {
    pauseEventListenersForTarget(node, false);
}

void EventDispatcher::onNodeCleanup(Node* node) {
    removeEventListenersForTarget(node, false);
}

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
            impl_->deliver<EventListenerKeyboard>(impl_->snapshotFor(EventListener::Type::KEYBOARD, nullptr),
                                                  event, [key](EventListenerKeyboard* l) {
                                                      auto& cb = key->isPressed() ? l->onKeyPressed
                                                                                  : l->onKeyReleased;
                                                      if (cb) cb(key->getKeyCode(), key);
                                                      return true;
                                                  });
            break;
        }
        case Event::Type::CUSTOM: {
            auto* custom = static_cast<EventCustom*>(event);
            impl_->deliver<EventListenerCustom>(
                impl_->snapshotFor(EventListener::Type::CUSTOM, &custom->getEventName()), event,
                [custom](EventListenerCustom* l) {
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
