/*
 * Checks how a back key travels from the event dispatcher through KeypadDispatchCenter to the
 * layers on stage, and how CFLayer joins and answers that walk. Layers register when they enter
 * the stage and leave the list when they exit. On release of the key the receivers are asked from
 * the newest entry to the oldest until one returns true. Receivers write their names into a list
 * owned by the fixture, which shows who was asked and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "framework/CFLayer.h"
#include "framework/KeypadDispatchCenter.h"

namespace {

// Points at the running fixture's list. It is set in SetUp and cleared in TearDown, before the
// list is destroyed, so receivers test it for null.
std::vector<std::string>* gAsked = nullptr;

// A screen layer that writes its name when asked and answers with `handler` (false when none).
class Receiver : public CFLayer {
public:
    // Hands back an autoreleased layer, so a caller that needs it beyond the next pool drain must
    // hold it in a RefPtr or add it to a parent.
    static Receiver* create(const std::string& name) {
        auto* layer = new Receiver(name);
        layer->init();
        layer->autorelease();
        return layer;
    }
    // The name is written after the handler, so a receiver freed by its own handler shows under ASan.
    bool onBackKeyDown() override {
        // Calling an empty std::function throws, hence the test first. Without a handler the key
        // is passed on.
        bool handled = handler ? handler() : false;
        if (gAsked != nullptr) gAsked->push_back(name_);
        return handled;
    }
    std::function<bool()> handler;

private:
    explicit Receiver(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

class KeypadDispatchCenterTest : public ::testing::Test {
protected:
    // The step makes the scene the running one, so nodes added later enter the stage, and
    // register, at once.
    void SetUp() override {
        gAsked = &asked_;
        director_->reset();
        scene_ = engine::Scene::create();
        director_->runWithScene(scene_.get());
        director_->step(kFrame);
    }
    // The reset comes first because it takes the layers off the stage, which is what unregisters
    // them; screen_ and popup_ still hold their layers at this point. The center is shared by the
    // tests, so a leftover entry would be asked in the next one.
    void TearDown() override {
        director_->reset();
        gAsked = nullptr;
        ASSERT_TRUE(center()->getDelegates().empty()) << "a layer stayed registered after leaving the stage";
    }

    static KeypadDispatchCenter* center() { return KeypadDispatchCenter::getInstance(); }

    // The key as the host sends it: pressed, then released.
    void backKey() {
        engine::EventKeyboard down(engine::KeyCode::KEY_BACK, true);
        director_->getEventDispatcher()->dispatchEvent(&down);
        engine::EventKeyboard up(engine::KeyCode::KEY_BACK, false);
        director_->getEventDispatcher()->dispatchEvent(&up);
    }

    // A screen on the scene with a popup entered over it.
    void screenWithPopup() {
        screen_ = Receiver::create("screen");
        scene_->addChild(screen_.get());
        popup_ = Receiver::create("popup");
        // The popup enters after the screen, which is why it is asked first.
        screen_->addChild(popup_.get(), 200);
        director_->step(kFrame); // drains the pool: from here on only the holders above keep them alive
    }

    static constexpr float kFrame = 1.0f / 60;
    engine::Director* director_ = engine::Director::getInstance();
    engine::RefPtr<engine::Scene> scene_;
    engine::RefPtr<Receiver> screen_;
    engine::RefPtr<Receiver> popup_;
    std::vector<std::string> asked_;
};

TEST_F(KeypadDispatchCenterTest, PopupThatPassesTheKeyOnLetsTheScreenBeneathHandleIt) {
    screenWithPopup();
    screen_->handler = [] { return true; };
    backKey();
    EXPECT_EQ(asked_, (std::vector<std::string>{"popup", "screen"}));

    asked_.clear();
    popup_->handler = [] { return true; };
    backKey();
    EXPECT_EQ(asked_, (std::vector<std::string>{"popup"})) << "the walk stops at the first true";
}

TEST_F(KeypadDispatchCenterTest, WithNoReceiverHandlingItTheKeyReachesEveryReceiverOnce) {
    // Expected order is popup, then screen, because the walk starts at the latest entry.
    screenWithPopup();
    engine::RefPtr<engine::Node> plain = engine::Node::create();
    center()->addDelegate(plain.get()); // not a receiver: skipped
    backKey();
    EXPECT_EQ(asked_, (std::vector<std::string>{"popup", "screen"}));
    // This node was never on stage, so nothing else would take it off the list before TearDown
    // checks that it is empty.
    center()->removeDelegate(plain.get());
}

TEST_F(KeypadDispatchCenterTest, ActsOnReleaseOfTheBackKeyOnlyAndLogsBothPhases) {
    screenWithPopup();
    engine::LogCapture log;
    engine::EventKeyboard down(engine::KeyCode::KEY_BACK, true);
    director_->getEventDispatcher()->dispatchEvent(&down);
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(log.contains("6 onKeyPressed"));
    // A release of another key is logged as well, but the receivers are not asked.
    engine::EventKeyboard otherUp(engine::KeyCode::KEY_MENU, false);
    director_->getEventDispatcher()->dispatchEvent(&otherUp);
    EXPECT_TRUE(asked_.empty());
    EXPECT_TRUE(log.contains("15 onKeyReleased"));
    engine::EventKeyboard up(engine::KeyCode::KEY_BACK, false);
    director_->getEventDispatcher()->dispatchEvent(&up);
    EXPECT_EQ(asked_.size(), 2u);
}

TEST_F(KeypadDispatchCenterTest, AReceiverThatClosesItselfWhileHandlingTheKeyIsKeptAliveForTheWalk) {
    screenWithPopup();
    // A raw pointer is kept for the handler. A RefPtr captured in the popup's own handler would
    // make the popup hold itself alive and hide what is tested.
    Receiver* popup = popup_.get();
    // Only the scene graph holds the popup while it handles the key; removing it would free it mid-walk
    // without the snapshot.
    popup_.reset();
    popup->handler = [popup] {
        popup->removeFromParent();
        return false;
    };
    backKey();
    // "popup" appears although the layer removed itself, since its name is written after the
    // handler returns. Only the screen is still registered afterwards.
    EXPECT_EQ(asked_, (std::vector<std::string>{"popup", "screen"}));
    EXPECT_EQ(center()->getDelegates().size(), 1u);
}

TEST_F(KeypadDispatchCenterTest, ReceiversRemovedOrAddedDuringTheWalkAreNotAskedInIt) {
    screenWithPopup();
    engine::RefPtr<Receiver> top = Receiver::create("top");
    screen_->addChild(top.get(), 300);
    engine::RefPtr<Receiver> late = Receiver::create("late");
    // The handler holds its own reference to late, so the layer lives until it is added. The walk
    // runs over a snapshot but still checks who is registered: popup_ is in the snapshot and has
    // left, while late is registered and not in the snapshot.
    top->handler = [this, late] {
        popup_->removeFromParent();    // below: has left the stage, not asked
        screen_->addChild(late.get()); // entered now: waits for the next key
        return false;
    };
    backKey();
    EXPECT_EQ(asked_, (std::vector<std::string>{"top", "screen"}));

    asked_.clear();
    // Left in place, the handler would run again on the second key and add late, which already has
    // a parent.
    top->handler = nullptr;
    backKey();
    // late has a lower z-order than top and is still asked first: the order follows entry to the
    // stage, not depth.
    EXPECT_EQ(asked_, (std::vector<std::string>{"late", "top", "screen"}));
}

TEST_F(KeypadDispatchCenterTest, TheSameObjectMayBeAddedTwiceAndIsRemovedOnceAtATime) {
    engine::RefPtr<Receiver> layer = Receiver::create("twice"); // off stage: only the explicit entries
    // Each call adds an entry, so one key asks the layer twice, and each removal takes away one
    // entry. Adds and removes therefore have to be paired.
    center()->addDelegate(layer.get());
    center()->addDelegate(layer.get());
    backKey();
    EXPECT_EQ(asked_.size(), 2u);
    center()->removeDelegate(layer.get());
    EXPECT_EQ(center()->getDelegates().size(), 1u);
    center()->removeDelegate(layer.get());
    center()->removeDelegate(layer.get()); // absent: nothing
    EXPECT_TRUE(center()->getDelegates().empty());
}

// ---- CFLayer ----

class CFLayerTest : public KeypadDispatchCenterTest {};

TEST_F(CFLayerTest, BuildsThreeSublayersInDepthOrder) {
    engine::RefPtr<CFLayer> layer = CFLayer::create();
    ASSERT_TRUE(layer);
    // The order of the array matches the z-orders 0, 50 and 100 below. The popups of the earlier
    // tests are added at 200 and so lie above the UI layer.
    const engine::Layer* bands[] = {layer->getBgLayer(), layer->getContentLayer(), layer->getUILayer()};
    const int zs[] = {0, 50, 100};
    ASSERT_EQ(layer->getChildrenCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(bands[i], nullptr);
        EXPECT_EQ(bands[i]->getParent(), layer.get());
        EXPECT_EQ(bands[i]->getLocalZOrder(), zs[i]);
        EXPECT_EQ(bands[i]->getPosition(), engine::Vec2(0, 0));
    }
    engine::Node* node = engine::Node::create();
    // The second argument is the z-order within the sublayer and the third is the tag, as the two
    // checks show.
    layer->addToContentLayer(node, 7, 42);
    EXPECT_EQ(layer->getContentLayer()->getChildByTag(42), node);
    EXPECT_EQ(node->getLocalZOrder(), 7);
}

// Registration follows the stage and not the lifetime: the layer exists before and after, held by
// the RefPtr, without being listed.
TEST_F(CFLayerTest, IsAReceiverExactlyWhileOnStage) {
    engine::RefPtr<CFLayer> layer = CFLayer::create();
    EXPECT_FALSE(center()->getDelegates().contains(layer.get()));
    scene_->addChild(layer.get());
    EXPECT_TRUE(center()->getDelegates().contains(layer.get()));
    layer->removeFromParent();
    EXPECT_FALSE(center()->getDelegates().contains(layer.get()));
}

TEST_F(CFLayerTest, BackKeyGoesToTheStoredBackFunction) {
    engine::RefPtr<CFLayer> layer = CFLayer::create();
    EXPECT_FALSE(layer->onBackKeyDown());
    int calls = 0;
    // Returns true on each call, so the key counts as handled. The count of 1 after backKey also
    // shows that the press does not trigger it.
    layer->setBackFunc([&calls] { return ++calls > 0; });
    scene_->addChild(layer.get());
    backKey();
    EXPECT_EQ(calls, 1);
    // Passing null clears the function, and the layer passes the key on again as it did before one
    // was set.
    layer->setBackFunc(nullptr);
    EXPECT_FALSE(layer->onBackKeyDown());
    EXPECT_EQ(calls, 1);
}

TEST_F(CFLayerTest, NodeVisibleOnlyWhenEveryAncestorIs) {
    engine::RefPtr<CFLayer> layer = CFLayer::create();
    engine::Node* leaf = engine::Node::create();
    layer->addToUILayer(leaf);
    EXPECT_TRUE(CFLayer::isNodeVisiable(leaf));
    // The leaf's own flag stays true, so the answer must come from walking up its parents. The
    // layer is not on stage, which shows that the check needs no running scene.
    layer->getUILayer()->setVisible(false);
    EXPECT_FALSE(CFLayer::isNodeVisiable(leaf));
    EXPECT_FALSE(CFLayer::isNodeVisiable(nullptr));
}

} // namespace
