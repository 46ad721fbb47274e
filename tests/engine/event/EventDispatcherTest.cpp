/*
 * Checks listener order, touch claims and changes made during a dispatch by letting listeners
 * append to one shared log and comparing it after the events. The fixture runs a new scene in the
 * Director, so nodes added to it are on stage. ping() and toucher() build logging listeners,
 * send() and pinged() dispatch, and takeLog() hands the log over and empties it, so a comparison
 * covers just what happened since the last one. Most node and listener pointers here are borrowed
 * from the tree and the dispatcher; a test that looks at an object after its removal holds its own
 * reference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

using namespace engine;

namespace {

using Code = EventTouch::EventCode;
using Log = std::vector<std::string>;

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        director_ = Director::getInstance();
        // The Director is a singleton, so whatever an earlier test left in it has to go before
        // this one starts.
        director_->reset();
        director_->runWithScene(Scene::create());
        // Runs one frame so that the scene is running before nodes and listeners are added to it.
        director_->step(1.0f / 60);
        scene_ = director_->getRunningScene();
        ASSERT_NE(scene_, nullptr);
        dispatcher_ = director_->getEventDispatcher();
        // adoptRef takes over the reference that `new` creates, so the touch is freed with the
        // fixture. The same object is sent for each phase, since a claim is kept by Touch pointer.
        touch_ = adoptRef(new Touch());
        touch_->setTouchInfo(1, Vec2(10, 10));
    }
    void TearDown() override { director_->reset(); }

    // The returned pointer is borrowed: the parent holds the node, so it is good for as long as
    // the node stays in the tree.
    Node* addNode(Node* parent, const std::string& name, int localZ = 0) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, localZ);
        return node;
    }

    // Leaves the dispatcher and the tree as the only owners, so a premature release shows under ASan.
    static void drain() { AutoreleasePool::current()->clear(); }

    // `node` null: fixed priority `priority`.
    void attach(EventListener* listener, Node* node, int priority) {
        // With a node, `priority` is ignored and the draw order decides. Without one it must not
        // be 0, which the dispatcher refuses.
        if (node) {
            dispatcher_->addEventListenerWithSceneGraphPriority(listener, node);
        } else {
            dispatcher_->addEventListenerWithFixedPriority(listener, priority);
        }
    }

    // Logs `name` on "ping" after running `before`; `before` runs first so a listener that removes itself
    // still reads its own captures afterwards.
    EventListenerCustom* ping(const std::string& name, Node* node, int priority,
                              std::function<void()> before = {}) {
        auto* listener = EventListenerCustom::create("ping", [this, name, before](EventCustom*) {
            if (before) before();
            log_.push_back(name);
        });
        attach(listener, node, priority);
        // Keeps the latest custom listener of that name, without a reference, for tests that
        // change or remove it later. Listeners from toucher() are not entered here.
        listeners_[name] = listener;
        return listener;
    }

    // Logs "name:b", "name:m", "name:e", "name:c"; claims the began touch when `claims`.
    EventListenerTouchOneByOne* toucher(const std::string& name, Node* node, int priority, bool claims,
                                        bool swallows) {
        auto* listener = EventListenerTouchOneByOne::create();
        // `swallows` has an effect only on a touch this listener has claimed; a declined touch
        // travels on in either case.
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log_.push_back(name + ":b");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log_.push_back(name + ":m"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log_.push_back(name + ":e"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log_.push_back(name + ":c"); };
        attach(listener, node, priority);
        return listener;
    }

    // Logs "name:b3" etc.: the phase and how many touches arrived.
    EventListenerTouchAllAtOnce* allAtOnce(const std::string& name, int priority) {
        auto* listener = EventListenerTouchAllAtOnce::create();
        // Builds one handler per phase. `phase` is kept as a plain pointer, which is fine for the
        // string literals passed below because they live as long as the program.
        auto record = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                log_.push_back(name + ":" + phase + std::to_string(touches.size()));
            };
        };
        listener->onTouchesBegan = record("b");
        listener->onTouchesMoved = record("m");
        listener->onTouchesEnded = record("e");
        listener->onTouchesCancelled = record("c");
        dispatcher_->addEventListenerWithFixedPriority(listener, priority);
        return listener;
    }

    // The event can live on the stack because the listeners run before dispatchEvent returns.
    void sendTouches(Code code, const std::vector<Touch*>& touches) {
        EventTouch event;
        event.setEventCode(code);
        event.setTouches(touches);
        dispatcher_->dispatchEvent(&event);
    }
    void send(Code code) { sendTouches(code, {touch_.get()}); }

    Log takeLog() {
        Log out;
        // Swapping with an empty log returns the entries and resets the log in one step.
        out.swap(log_);
        return out;
    }
    // Entries logged before the call are returned too, so a test that mixes event kinds must take
    // the log in between.
    Log pinged() {
        dispatcher_->dispatchCustomEvent("ping");
        return takeLog();
    }

    Director* director_ = nullptr;
    Scene* scene_ = nullptr;
    EventDispatcher* dispatcher_ = nullptr;
    RefPtr<Touch> touch_;
    Log log_;
    std::map<std::string, EventListener*> listeners_;
};

// ---- order ----

TEST_F(EventDispatcherTest, OrderIsNegativeFixedThenFrontMostNodesThenPositiveFixed) {
    Node* top = addNode(scene_, "top"); // arrives first, but its global z puts it in front of everything
    top->setGlobalZOrder(5);
    Node* a = addNode(scene_, "A");
    Node* under = addNode(a, "A-under", -1);
    Node* over = addNode(a, "A-over", 1);
    Node* b = addNode(scene_, "B"); // same local z as A, arrives later: drawn after A's subtree
    Node* bottom = addNode(b, "bottom", 3);
    bottom->setGlobalZOrder(-1);
    Node* back = addNode(scene_, "back", -2); // drawn before the scene itself

    // Every listener twice, once per event kind, so custom events and touches are checked for the same order.
    auto both = [&](const std::string& name, Node* node, int priority) {
        ping(name, node, priority);
        // This listener neither claims nor swallows, so the touch visits all the listeners and
        // leaves no claim behind for the next BEGAN.
        toucher(name, node, priority, false, false);
    };
    both("+3", nullptr, 3);
    both("+1a", nullptr, 1);
    both("A", a, 0);
    both("-1", nullptr, -1);
    both("scene", scene_, 0);
    both("A-under", under, 0);
    both("A-over", over, 0);
    both("B", b, 0);
    both("bottom", bottom, 0);
    both("back", back, 0);
    both("top", top, 0);
    both("A2", a, 0); // a second listener on A comes after the first
    both("+1b", nullptr, 1);
    both("-5", nullptr, -5);

    auto touchOrder = [&] {
        send(Code::BEGAN);
        Log names;
        // Cuts off the two characters ":b", so that the result can be compared with the plain
        // names ping() logs.
        for (std::string entry : takeLog()) names.push_back(entry.substr(0, entry.size() - 2));
        return names;
    };

    // bottom sits above B in the tree but its global z -1 sends it behind every node of global z 0.
    const Log expected = {"-5",      "-1",    "top",  "B",      "A-over", "A",   "A2",
                          "A-under", "scene", "back", "bottom", "+1a",    "+1b", "+3"};
    // Drawn from back to front, the nodes are bottom, back, scene, A-under, A, A-over, B, top. The
    // expected list has them reversed between the negative and positive priorities, except that A2
    // still follows A: listeners on one node keep the order in which they were added.
    EXPECT_EQ(pinged(), expected);
    EXPECT_EQ(touchOrder(), expected);

    // The order follows tree changes made after the listeners were added.
    scene_->reorderChild(b, -3);
    // With global z 0, top is an ordinary child again. It arrived before A at the same local z, so
    // it draws right after the scene and below A's subtree, while B at -3 falls behind back at -2.
    top->setGlobalZOrder(0);
    const Log reordered = {"-5",    "-1",   "A-over", "A",      "A2",  "A-under", "top",
                           "scene", "back", "B",      "bottom", "+1a", "+1b",     "+3"};
    EXPECT_EQ(pinged(), reordered);
    EXPECT_EQ(touchOrder(), reordered);

    // Moving a listening node's parent moves its whole subtree: A now draws just after "back".
    RefPtr<Node> keepA(a);
    // Removing without cleanup keeps the listeners of A's subtree registered, and keepA holds the
    // node while it has no parent.
    a->removeFromParentAndCleanup(false);
    // back has a negative local z, so it and its children draw before the scene; A's subtree
    // therefore ends up behind the scene but in front of back.
    back->addChild(a);
    const Log reparented = {"-5",      "-1",   "top", "scene",  "A-over", "A",   "A2",
                            "A-under", "back", "B",   "bottom", "+1a",    "+1b", "+3"};
    EXPECT_EQ(pinged(), reparented);

    // Equal local z: the later arrival draws later, and a reorder counts as a new arrival.
    scene_->reorderChild(b, -2);
    EXPECT_EQ(pinged(), (Log{"-5", "-1", "top", "scene", "B", "A-over", "A", "A2", "A-under", "back",
                             "bottom", "+1a", "+1b", "+3"}));
    // back now counts as the later arrival and moves in front of B with its whole subtree, which
    // brings the earlier order back.
    scene_->reorderChild(back, -2);
    EXPECT_EQ(pinged(), reparented);

    // The new priority sorts ahead of -5 without registering again. The touch listener that is
    // also named "+3" keeps its place.
    dispatcher_->setPriority(listeners_["+3"], -7);
    EXPECT_EQ(pinged().front(), "+3");
}

// ---- one-by-one touches ----

struct ClaimCase {
    const char* name;
    // The flags are independent: "front declines" sets frontSwallows, yet the touch goes on to the
    // back listener because it was never claimed in front.
    bool frontClaims, frontSwallows, backClaims, backSwallows;
    Log expected; // for began, moved, ended of one touch; "all" is an all-at-once listener behind both
};

TEST_F(EventDispatcherTest, BeganIsClaimedAndSwallowedAndLaterPhasesGoOnlyToClaimers) {
    const std::vector<ClaimCase> cases = {
        {"front swallows", true, true, true, true, {"front:b", "front:m", "front:e"}},
        {"front shares",
         true,
         false,
         true,
         false,
         {"front:b", "back:b", "all:b1", "front:m", "back:m", "all:m1", "front:e", "back:e", "all:e1"}},
        {"front declines", false, true, true, true, {"front:b", "back:b", "back:m", "back:e"}},
        {"nobody claims", false, false, false, false, {"front:b", "back:b", "all:b1", "all:m1", "all:e1"}},
        {"back swallows after front shares",
         true,
         false,
         true,
         true,
         {"front:b", "back:b", "front:m", "back:m", "front:e", "back:e"}},
        {"only front holds, sharing",
         true,
         false,
         false,
         false,
         {"front:b", "back:b", "all:b1", "front:m", "all:m1", "front:e", "all:e1"}},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        // "all" has a fixed priority and belongs to no node, so removing the previous case's nodes
        // would not remove it.
        dispatcher_->removeAllEventListeners();
        Node* backNode = addNode(scene_, "back");
        // It has the same local z as "back" but is added later, so it draws on top and is asked
        // first.
        Node* frontNode = addNode(scene_, "front");
        toucher("front", frontNode, 0, c.frontClaims, c.frontSwallows);
        toucher("back", backNode, 0, c.backClaims, c.backSwallows);
        // Gets only what is left when no listener in front has swallowed the touch, hence its
        // absence from the cases with a claim and a swallow in one listener.
        allAtOnce("all", 1);
        send(Code::BEGAN);
        send(Code::MOVED);
        send(Code::ENDED);
        EXPECT_EQ(takeLog(), c.expected);
        scene_->removeAllChildren();
    }
}

TEST_F(EventDispatcherTest, SwallowingIsReadAtEachEvent) {
    auto* front = toucher("front", nullptr, -2, true, false);
    toucher("back", nullptr, -1, true, false);
    allAtOnce("all", 1);
    send(Code::BEGAN);
    EXPECT_EQ(takeLog(), (Log{"front:b", "back:b", "all:b1"}));

    // "back" holds a claim on this touch, but a swallower in front of it takes the event first, so
    // "back" misses the move and "all" does too.
    front->setSwallowTouches(true);
    send(Code::MOVED);
    EXPECT_EQ(takeLog(), (Log{"front:m"}));

    // The claim of "back" outlives the event it missed, so it still receives the end of the touch.
    front->setSwallowTouches(false);
    send(Code::ENDED);
    EXPECT_EQ(takeLog(), (Log{"front:e", "back:e", "all:e1"}));
}

TEST_F(EventDispatcherTest, AllAtOnceGetsOnlyTheTouchesNoSwallowerTook) {
    RefPtr<Touch> second = adoptRef(new Touch());
    second->setTouchInfo(2, Vec2(50, 50));
    auto* picky = EventListenerTouchOneByOne::create();
    picky->setSwallowTouches(true);
    // Claims touch 1 and declines touch 2, so one event is split: the first touch is swallowed and
    // the second passes on to the all-at-once listener.
    picky->onTouchBegan = [](Touch* t, Event*) { return t->getId() == 1; };
    dispatcher_->addEventListenerWithFixedPriority(picky, -1);
    auto* all = EventListenerTouchAllAtOnce::create();
    std::vector<int> seen;
    all->onTouchesBegan = [&seen](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) seen.push_back(t->getId());
    };
    dispatcher_->addEventListenerWithFixedPriority(all, 1);

    sendTouches(Code::BEGAN, {touch_.get(), second.get()});
    EXPECT_EQ(seen, (std::vector<int>{2}));
    // No end has been sent, so the claim is still held.
    EXPECT_EQ(picky->claimedTouches(), (std::vector<Touch*>{touch_.get()}));
}

TEST_F(EventDispatcherTest, ClaimsEndWithTheTouchEvenWhenTheClaimerIsOffStage) {
    Node* node = addNode(scene_, "n");
    auto* listener = toucher("n", node, 0, true, true);
    send(Code::BEGAN);
    // Leaving the tree drops the parent's reference, and this one keeps the node alive until it is
    // added again.
    node->retain();
    node->removeFromParentAndCleanup(false);
    // A node off stage gets no callback, which is why the log ends at "n:b". The dispatcher still
    // has to clear the claim.
    send(Code::ENDED);
    scene_->addChild(node);
    node->release();
    // A later touch may be allocated at the old one's address; the old claim must not catch it.
    EXPECT_TRUE(listener->claimedTouches().empty());
    EXPECT_EQ(takeLog(), (Log{"n:b"}));
}

// ---- scene-graph listeners follow their node ----

TEST_F(EventDispatcherTest, SceneGraphListenerRunsOnlyWhileItsNodeIsOnStageAndNotPaused) {
    RefPtr<Node> node = Node::create();
    // Registering for a node that is not on stage is accepted, but the listener starts out paused
    // and wakes when the node enters.
    EventListener* listener = ping("n", node, 0);
    EXPECT_TRUE(listener->isPaused());
    EXPECT_EQ(pinged(), Log{});

    scene_->addChild(node);
    EXPECT_EQ(pinged(), Log{"n"});

    // Without cleanup the listener merely falls silent; the count of 1 shows that it is still
    // registered and can wake again.
    node->removeFromParentAndCleanup(false);
    EXPECT_EQ(pinged(), Log{});
    EXPECT_EQ(dispatcher_->getListenerCount(), 1u);
    scene_->addChild(node);
    EXPECT_EQ(pinged(), Log{"n"});

    node->pause();
    EXPECT_EQ(pinged(), Log{});
    node->resume();
    EXPECT_EQ(pinged(), Log{"n"});
}

TEST_F(EventDispatcherTest, TouchTargetsAreTheListeningNodesOnStageFrontMostFirst) {
    Node* back = addNode(scene_, "back");
    Node* front = addNode(scene_, "front", 2);
    Node* twice = addNode(scene_, "twice", 1);
    Node* pinging = addNode(scene_, "ping only");
    Node* disabled = addNode(scene_, "disabled");
    Node* paused = addNode(scene_, "paused");
    RefPtr<Node> offStage = Node::create();
    toucher("back", back, 0, true, false);
    toucher("front", front, 0, true, true);
    toucher("twice", twice, 0, true, true);
    // A second touch listener on the same node must not list that node twice.
    toucher("twice again", twice, 0, true, true);
    // From here to "fixed", no listener may add a node to the list: one takes custom events, one
    // is disabled, one node is paused, one is off stage, and the last listener has no node at all.
    ping("ping only", pinging, 0);
    toucher("disabled", disabled, 0, true, true)->setEnabled(false);
    toucher("paused", paused, 0, true, true);
    paused->pause();
    toucher("off stage", offStage, 0, true, true);
    toucher("fixed", nullptr, 1, true, true);
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [](const std::vector<Touch*>&, Event*) {};
    Node* whole = addNode(scene_, "all at once", -1);
    dispatcher_->addEventListenerWithSceneGraphPriority(all, whole);

    EXPECT_EQ(dispatcher_->getTouchTargetNodes(), (std::vector<Node*>{front, twice, back, whole}));
    // Once resumed, this node comes in front of "back": both have local z 0, and it was added
    // later.
    paused->resume();
    front->removeFromParentAndCleanup(true);
    EXPECT_EQ(dispatcher_->getTouchTargetNodes(), (std::vector<Node*>{twice, paused, back, whole}));
}

TEST_F(EventDispatcherTest, NodeRunningOutsideTheRunningSceneGetsNothing) {
    RefPtr<Scene> other = Scene::create();
    Node* node = addNode(other, "elsewhere");
    ping("elsewhere", node, 0);
    // Entering by hand makes the node running while the Director still shows its own scene, so
    // isRunning() alone must not be enough to receive events.
    other->onEnter();
    ASSERT_TRUE(node->isRunning());
    EXPECT_EQ(pinged(), Log{});
    // Undoes the manual onEnter, since the Director never ran this scene.
    other->onExit();
    other->cleanup();
}

TEST_F(EventDispatcherTest, ListenersGoWithTheirNode) {
    RefPtr<EventListener> cleaned = ping("cleaned", addNode(scene_, "cleaned"), 0);
    // Empties the pool, so that the dispatcher and `cleaned` are the remaining owners of the
    // listener. The reference count of 1 checked below depends on this.
    drain();
    scene_->getChildByName("cleaned")->removeFromParent();
    EXPECT_FALSE(cleaned->isRegistered());
    EXPECT_EQ(cleaned->getAssociatedNode(), nullptr);
    EXPECT_EQ(cleaned->getReferenceCount(), 1u); // the dispatcher let go

    RefPtr<EventListener> destroyed;
    {
        RefPtr<Node> offStage = Node::create();
        destroyed = ping("destroyed", offStage, 0);
        // A reference left in the pool would keep the node alive past the end of this block, and
        // its destruction is what should remove the listener.
        drain();
    }
    EXPECT_FALSE(destroyed->isRegistered());
    EXPECT_EQ(dispatcher_->getListenerCount(), 0u);
}

// ---- changes during a dispatch ----

TEST_F(EventDispatcherTest, ListenerAddedDuringDispatchTakesPartFromTheNextEvent) {
    Node* node = addNode(scene_, "node");
    bool added = false;
    ping("first", nullptr, -1, [&] {
        // Keeps the second event from adding the same pair again.
        if (added) return;
        added = true;
        // Both new listeners sort after "first", so a dispatch walking the live list would already
        // reach them during this event.
        ping("late", nullptr, 1);
        ping("node", node, 0);
    });
    EXPECT_EQ(pinged(), Log{"first"});
    EXPECT_EQ(pinged(), (Log{"first", "node", "late"}));
}

// Declared early because RemovalCase names the class in the signature of its action.
class RemovalTest;

struct RemovalCase {
    const char* name;
    std::function<void(RemovalTest&)> action; // run by "a", before it logs
    // `during` is the log of the event in which the action runs, `after` that of the event
    // following it.
    Log during, after;
};

// Listeners "a" (-2), "b" (-1), "n" (on a node) and "c" (1); "a" acts once, on the first event.
class RemovalTest : public EventDispatcherTest {
public:
    void run(const RemovalCase& c) {
        dispatcher_->removeAllEventListeners();
        // Names repeat from case to case and the map holds plain pointers, so old entries have to
        // go together with the old listeners.
        listeners_.clear();
        bool acted = false;
        // The callback refers to locals of run(), so no "ping" may be sent after run() returns
        // until the next run() has removed this listener. "a" logs after its action, so it opens
        // each `during` list, even when it removed itself.
        ping("a", nullptr, -2, [this, &c, &acted] {
            if (!acted) c.action(*this);
            acted = true;
        });
        ping("b", nullptr, -1);
        ping("n", addNode(scene_, "n"), 0);
        ping("c", nullptr, 1);
        // With the pool empty, a listener removed in the middle of the dispatch survives only if
        // the dispatch itself holds on to it.
        drain();
        EXPECT_EQ(pinged(), c.during);
        EXPECT_EQ(pinged(), c.after);
        scene_->removeAllChildren();
    }

    // The fixture's members are protected and out of reach for the case lambdas, which get a plain
    // RemovalTest&; these accessors expose what the actions need.
    EventDispatcher* dispatcher() { return dispatcher_; }
    EventListener* listener(const std::string& name) { return listeners_[name]; }
    Scene* scene() { return scene_; }
};

TEST_F(RemovalTest, RemovedListenersAreSkippedAndStayAliveUntilTheDispatchReturns) {
    const std::vector<RemovalCase> cases = {
        {"itself",
         [](RemovalTest& t) { t.dispatcher()->removeEventListener(t.listener("a")); },
         {"a", "b", "n", "c"},
         {"b", "n", "c"}},
        {"a later one",
         [](RemovalTest& t) { t.dispatcher()->removeEventListener(t.listener("c")); },
         {"a", "b", "n"},
         {"a", "b", "n"}},
        {"all", [](RemovalTest& t) { t.dispatcher()->removeAllEventListeners(); }, {"a"}, {}},
        {"by event name",
         [](RemovalTest& t) { t.dispatcher()->removeCustomEventListeners("ping"); },
         {"a"},
         {}},
        {"by type",
         [](RemovalTest& t) { t.dispatcher()->removeEventListenersForType(EventListener::Type::CUSTOM); },
         {"a"},
         {}},
        {"a node's, by destroying the node",
         [](RemovalTest& t) { t.scene()->getChildByName("n")->removeFromParent(); },
         {"a", "b", "c"},
         {"a", "b", "c"}},
    };
    for (const RemovalCase& c : cases) {
        SCOPED_TRACE(c.name);
        run(c);
    }
}

TEST_F(EventDispatcherTest, ListenerRemovedWhileHoldingATouchIsDroppedWithoutACall) {
    EventListenerTouchOneByOne* back = nullptr;
    auto* front = toucher("front", nullptr, -1, true, false);
    // `back` is captured by reference because it is assigned further down, though still before the
    // first touch is sent.
    front->onTouchMoved = [&](Touch*, Event*) {
        dispatcher_->removeEventListener(back);
        log_.push_back("front:m");
    };
    back = toucher("back", nullptr, 1, true, false);
    // Lets the listener's claims be read after the dispatcher has dropped it.
    RefPtr<EventListenerTouchOneByOne> keep(back);
    send(Code::BEGAN);
    // "front" removes "back" before the turn of "back" comes, so "back" gets neither this move nor
    // the end, and no cancel either.
    send(Code::MOVED);
    send(Code::ENDED);
    EXPECT_EQ(takeLog(), (Log{"front:b", "back:b", "front:m", "front:e"}));
    EXPECT_TRUE(back->claimedTouches().empty());
}

TEST_F(EventDispatcherTest, NodeRemovedInItsOwnTouchCallbackStaysUsableUntilTheCallbackReturns) {
    Node* button = addNode(scene_, "button");
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch*, Event* event) {
        // The name is read after the removal, so the dispatch must hold the node until the
        // callback returns.
        Node* self = event->getCurrentTarget();
        self->removeFromParent();
        log_.push_back(self->getName() + ":b");
        return true;
    };
    listener->onTouchMoved = [this](Touch*, Event*) { log_.push_back("button:m"); };
    dispatcher_->addEventListenerWithSceneGraphPriority(listener, button);
    toucher("behind", nullptr, 1, true, false);
    // If the pool still held the button, the live node count could not drop by one after the
    // touch.
    drain();
    const long nodesBefore = Node::liveNodeCount();

    send(Code::BEGAN);
    EXPECT_EQ(Node::liveNodeCount(), nodesBefore - 1);
    send(Code::MOVED);
    // The claim was made before the button went, so the touch stays swallowed rather than falling through.
    EXPECT_EQ(takeLog(), Log{"button:b"});
    // Just "behind" remains; the button's listener went with its node.
    EXPECT_EQ(dispatcher_->getListenerCount(), 1u);
}

// ---- custom and keyboard events, stopping, switching off ----

TEST_F(EventDispatcherTest, CustomEventCarriesUserDataAndMayDispatchAnotherInside) {
    // Listeners get a void pointer to this very variable, so sender and listener must agree on the
    // type, and the value must live until the dispatch returns.
    int payload = 42;
    EventListenerCustom* inner = dispatcher_->addCustomEventListener("inner", [this](EventCustom* e) {
        log_.push_back("inner:" + std::to_string(*static_cast<int*>(e->getUserData())));
    });
    auto* outer = EventListenerCustom::create("outer", [&](EventCustom*) {
        // The nested dispatch finishes before this call returns, so "inner:42" is logged ahead of
        // "outer".
        dispatcher_->dispatchCustomEvent("inner", &payload);
        log_.push_back("outer");
    });
    dispatcher_->addEventListenerWithFixedPriority(outer, -1);
    EventListenerCustom* pending =
        dispatcher_->addCustomEventListener("outer", [this](EventCustom*) { log_.push_back("outer-after"); });

    dispatcher_->dispatchCustomEvent("outer");
    EXPECT_EQ(takeLog(), (Log{"inner:42", "outer", "outer-after"}));

    // The nested dispatch drops a listener the outer one has not reached yet.
    dispatcher_->removeEventListener(inner);
    dispatcher_->addCustomEventListener("inner",
                                        [&](EventCustom*) { dispatcher_->removeEventListener(pending); });
    // "outer" runs first at priority -1; its nested event removes `pending`, which the outer
    // dispatch must then skip.
    dispatcher_->dispatchCustomEvent("outer");
    EXPECT_EQ(takeLog(), Log{"outer"});
}

TEST_F(EventDispatcherTest, BackKeyReleaseReachesAFixedPriorityListener) {
    auto* keys = EventListenerKeyboard::create();
    std::vector<std::pair<int, bool>> seen;
    // Press and release go into one list, so the check covers their order as well as the codes.
    keys->onKeyPressed = [&](KeyCode code, Event*) { seen.push_back({static_cast<int>(code), true}); };
    keys->onKeyReleased = [&](KeyCode code, Event*) { seen.push_back({static_cast<int>(code), false}); };
    dispatcher_->addEventListenerWithFixedPriority(keys, 1);

    EventKeyboard pressed(KeyCode::KEY_BACK, true);
    EventKeyboard released(KeyCode::KEY_BACK, false);
    dispatcher_->dispatchEvent(&pressed);
    dispatcher_->dispatchEvent(&released);
    // The codes are compared as integers, which fixes the numeric value of KEY_BACK at 6.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{6, true}, {6, false}}));
}

TEST_F(EventDispatcherTest, StopPropagationEndsTheDispatchAfterTheCurrentListener) {
    auto* pingStop = EventListenerCustom::create("ping", [this](EventCustom* e) {
        log_.push_back("ping-stopper");
        e->stopPropagation();
    });
    // A node's listener runs before one with fixed priority 1, so the stopper comes ahead of
    // "ping-after".
    dispatcher_->addEventListenerWithSceneGraphPriority(pingStop, addNode(scene_, "n"));
    ping("ping-after", nullptr, 1);

    auto* keyStop = EventListenerKeyboard::create();
    keyStop->onKeyReleased = [this](KeyCode, Event* e) {
        log_.push_back("key-stopper");
        e->stopPropagation();
    };
    dispatcher_->addEventListenerWithFixedPriority(keyStop, -1);
    auto* keyAfter = EventListenerKeyboard::create();
    keyAfter->onKeyReleased = [this](KeyCode, Event*) { log_.push_back("key-after"); };
    dispatcher_->addEventListenerWithFixedPriority(keyAfter, 1);

    auto* touchStop = toucher("touch-stopper", nullptr, -1, false, false);
    // Replaces the handler that toucher() installed; the false returned below declines the touch,
    // so the stop and not a swallow keeps it from the other listeners.
    touchStop->onTouchBegan = [this](Touch*, Event* e) {
        log_.push_back("touch-stopper");
        e->stopPropagation();
        return false;
    };
    toucher("touch-after", nullptr, 1, true, false);
    allAtOnce("all", 2);

    struct Case {
        const char* name;
        std::function<void()> dispatch;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"custom", [this] { dispatcher_->dispatchCustomEvent("ping"); }, {"ping-stopper"}},
        {"keyboard",
         [this] {
             EventKeyboard key(KeyCode::KEY_BACK, false);
             dispatcher_->dispatchEvent(&key);
         },
         {"key-stopper"}},
        {"touch, before the all-at-once listeners", [this] { send(Code::BEGAN); }, {"touch-stopper"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.dispatch();
        EXPECT_EQ(takeLog(), c.expected);
    }
}

TEST_F(EventDispatcherTest, DisabledDispatcherOrListenerDeliversNothing) {
    auto* pinger = ping("ping", nullptr, 1);
    toucher("touch", addNode(scene_, "n"), 0, true, true);
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode, Event*) { log_.push_back("key"); };
    dispatcher_->addEventListenerWithFixedPriority(keys, 1);
    // Sends one event of each kind. The touch is begun and ended, so no claim carries over from
    // one call to the next.
    auto everything = [this] {
        dispatcher_->dispatchCustomEvent("ping");
        send(Code::BEGAN);
        send(Code::ENDED);
        EventKeyboard key(KeyCode::KEY_BACK, false);
        dispatcher_->dispatchEvent(&key);
        return takeLog();
    };

    // Switching the dispatcher off leaves its listeners registered, so the same ones answer again
    // once it is back on.
    dispatcher_->setEnabled(false);
    EXPECT_EQ(everything(), Log{});
    dispatcher_->setEnabled(true);
    EXPECT_EQ(everything(), (Log{"ping", "touch:b", "touch:e", "key"}));

    // The listener's own switch works while the dispatcher stays enabled.
    pinger->setEnabled(false);
    EXPECT_EQ(pinged(), Log{});
}

TEST_F(EventDispatcherTest, BadRegistrationsAreRefusedWithOneLine) {
    // Four refusals follow, with one line each: priority 0, two attempts to register a listener
    // again, and a touch listener without its began handler.
    LogCapture capture;
    auto* listener = EventListenerCustom::create("ping", [](EventCustom*) {});
    dispatcher_->addEventListenerWithFixedPriority(listener, 0);
    EXPECT_FALSE(listener->isRegistered());
    dispatcher_->addEventListenerWithFixedPriority(listener, 1);
    dispatcher_->addEventListenerWithFixedPriority(listener, 2);
    dispatcher_->addEventListenerWithSceneGraphPriority(listener, scene_);
    dispatcher_->addEventListenerWithFixedPriority(EventListenerTouchOneByOne::create(),
                                                   1); // no onTouchBegan
    EXPECT_EQ(dispatcher_->getListenerCount(), 1u);
    // The refused attempts must leave the first registration untouched, so the priority is still 1
    // and not 2.
    EXPECT_EQ(listener->getFixedPriority(), 1);
    EXPECT_EQ(capture.lines().size(), 4u);
}

} // namespace
