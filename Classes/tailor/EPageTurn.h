#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class LayerColor;
class NodeGrid;
class Touch;
} // namespace engine

/// A book of page pictures that shows one page at a time and turns pages with the engine's 3D page turn:
/// a swipe (a move of more than 15 points in one step) or a tap inside a fixed area of the book turns
/// forward (a swipe to the left, a tap on the right half) or back. Turning back from the first page opens
/// the last. Touches that would turn a page while one is turning are ignored; the book's listener does
/// not swallow.
class EPageTurn : public engine::Layer {
public:
    using PageChangedDelegate = std::function<void(int page)>;

    static constexpr float kSwipeThreshold = 15.0f;
    static constexpr float kForwardSeconds = 0.45f;
    static constexpr float kBackwardSeconds = 0.3f;
    static constexpr int kTopPageZ = 50;
    static constexpr float kStackStep = 5.0f;

    /// Autoreleased, or null when the layer cannot be set up.
    static EPageTurn* createWithPageFiles(const std::vector<std::string>& pageFiles);
    ~EPageTurn() override;

    /// The visible size as the book's, the first page on show and the touch area.
    virtual bool initWithPageFiles(const std::vector<std::string>& pageFiles);
    void onEnter() override;
    void onExit() override;

    /// Called with the page now open (1-based) after every turn.
    void setPageChangedDelegate(PageChangedDelegate delegate) { delegate_ = std::move(delegate); }

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void turnPage(bool forward);
    void nextPage();
    void previousPage();
    /// Puts page `index` (0-based) under the stack, or on top of it, and lays the stack out again.
    void addNextPage(int index);
    void addPreviousPage(int index);
    void resetPagesPosition();
    void initEventMask();
    void registerMaskEvent();
    void unRegisterEvent();

    /// 0-based.
    int getCurrentPage() const { return current_; }
    int getPageCount() const { return count_; }
    bool isTurning() const { return turning_; }
    /// The pages on show, the top one first.
    const engine::Vector<engine::NodeGrid*>& getPageStack() const { return stack_; }
    engine::LayerColor* getMask() const { return mask_; }

protected:
    EPageTurn() = default;

private:
    engine::NodeGrid* makePage(int index);
    void dropPage(engine::NodeGrid* page);

    engine::Size size_;
    engine::LayerColor* mask_ = nullptr; // a child
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    std::vector<std::string> files_;
    engine::Vector<engine::NodeGrid*> stack_;
    int count_ = 0;
    int current_ = 0;
    bool turning_ = false;
    bool swiped_ = false;
    PageChangedDelegate delegate_;
};
