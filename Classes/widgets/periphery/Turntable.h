#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

/// A dial split into equal parts: the player turns it by dragging along its rim (up on the left half or
/// down on the right half turns it clockwise); on release it snaps to the nearest part boundary in 0.5 s
/// and reports the part under it. While a touch is held and until its snap ends, other touches are refused.
class Turntable : public engine::Node {
public:
    /// A dial of `parts` parts (1 to 360) over `base`, under `top`; autoreleased, or null (logged) for a
    /// part count outside that range. A picture that cannot be loaded is logged and left empty.
    static Turntable* createWithFiles(const std::string& base, const std::string& dial,
                                      const std::string& top, int parts);

    ~Turntable() override;
    void onEnter() override;
    void onExit() override;

    /// Called with the part index (0 to parts - 1) after each snap.
    virtual const std::function<void(int)>& getSelectedCallBack() const { return selectedCallBack_; }
    virtual void setSelectedCallBack(const std::function<void(int)>& callback) {
        selectedCallBack_ = callback;
    }
    /// The number of parts.
    virtual int getPart() const { return part_; }
    virtual void setPart(int parts) { part_ = parts; }
    /// Whole degrees per part (360 / parts, whole-number division).
    virtual int getPrePart() const { return prePart_; }
    virtual void setPrePart(int degrees) { prePart_ = degrees; }

    bool initWithFiles(const std::string& base, const std::string& dial, const std::string& top, int parts);
    /// The base, dial and top sprites, centred, drawn in that order; the turntable takes the base's size.
    void initTurntable(const std::string& base, const std::string& dial, const std::string& top);
    void initEvent();

    /// True when `node` is null, or when it and every ancestor are visible.
    static bool isAncestorsVisible(const engine::Node* node);
    /// The dial's rotation in whole parts, truncated toward zero (negative below 0 degrees).
    int getCurrentPartIndex() const;
    /// The part under the dial, 0 to parts - 1, whichever way it was turned.
    int getCurrentIndex() const;
    /// The turning sprite.
    engine::Sprite* getDial() const { return dial_; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

protected:
    Turntable();

private:
    /// The part boundary nearest the dial's rotation, in whole degrees.
    int snapTarget() const;
    void snapFinished(int target);

    std::function<void(int)> selectedCallBack_;
    engine::Sprite* base_ = nullptr; // children of the turntable
    engine::Sprite* dial_ = nullptr;
    int part_ = 0;
    int prePart_ = 0;
    bool busy_ = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};
