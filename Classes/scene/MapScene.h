#pragma once

#include "engine/core/RefPtr.h"
#include "framework/CFLayer.h"
#include "scene/TouchLayer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Scene;
} // namespace engine

class ScrollViewEx;
class UIButtonLayer;

/// The town map: a scrolling picture of the town, wider than the screen, with five animated characters in
/// front of the shops. Each character has a hot spot (a TouchLayer tagged 0 to 4 and named "tailor", "bag",
/// "dress", "card", "photo") whose tap leads into its activity 1.5 s later, after a sparkle and a sound.
///
/// The first visit of a run pans from the right end to the left over 8 s with input locked; later visits
/// start at the left end and pan by themselves every 14 s (right, then left) until the first touch. The
/// corner buttons sit on top without their map and next buttons; the back key asks to go back to the cover.
class MapScene : public CFLayer {
public:
    static constexpr int kHotSpotCount = 5;
    /// Map width in map-node points that the scroll view spans (times the map scale, less 10).
    static constexpr float kMapSpan = 2585.0f;
    static constexpr float kFirstPanSeconds = 8.0f;
    static constexpr float kUnlockScrollSeconds = 4.0f;
    static constexpr float kPanInterval = 14.0f;
    static constexpr float kFirstPanDelay = 0.01f;
    static constexpr float kPanSeconds = 12.0f;
    static constexpr float kEnterDelay = 1.5f;
    static constexpr const char* kPanKey = "updateScrollMap";

    /// A new scene holding a new MapScene, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static MapScene* create();

    ~MapScene() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// First visit only: locks the input on the first frame the map's own scene is running.
    void update(float dt) override;
    bool init() override;
    /// Asks through the "title2" popup whether to leave for the cover; the key is always consumed.
    bool onBackKeyDown() override;

    void initScrollView();
    void initElements();
    void initAnimation();

    /// Every hot spot's callback; only a release inside the hot spot acts.
    void touchLayerCall(TouchLayer* layer, TouchLayer::TouchEventType type);
    /// One periodic pan of a later visit.
    void updateScrollMap(float dt);

    ScrollViewEx* getScrollView() const { return scrollView_; }
    engine::Node* getMapNode() const { return mapNode_; }
    UIButtonLayer* getButtonLayer() const { return buttons_; }

    /// True once the first visit of the run has finished coming in; never reset by the game.
    static bool isFirstIn() { return firstIn_; }
    static void setFirstIn(bool firstIn) { firstIn_ = firstIn; }

protected:
    MapScene() = default;

private:
    void jumpToStart();

    // The scene graph owns these.
    ScrollViewEx* scrollView_ = nullptr;
    engine::Node* mapNode_ = nullptr;
    UIButtonLayer* buttons_ = nullptr;
    bool panRight_ = true;
    engine::RefPtr<engine::EventListenerTouchOneByOne> panStopper_;

    static bool firstIn_;
};
