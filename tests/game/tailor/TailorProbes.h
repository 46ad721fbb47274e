#pragma once

// A step layer and a sewing room that tests drive by hand: the probe step reports when told and counts
// what the room does to it; the probe room makes probe steps (or none) in place of the real ones.
#include <string>

#include "component/helper/NodeHelper.h"
#include "engine/draw/LayerColor.h"
#include "engine/scene/Director.h"
#include "tailor/TailBaseLayer.h"
#include "tailor/TailorScene.h"

namespace tailortest {

class ProbeStep : public TailBaseLayer {
public:
    static ProbeStep* make(TailStepType type) {
        auto* step = new ProbeStep();
        if (!step->initWithStepType(type)) {
            delete step;
            return nullptr;
        }
        step->autorelease();
        return step;
    }

    /// A full-screen target under the step's own UI that counts the touches that reach it.
    void listenEverywhere() {
        engine::LayerColor* target = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
        NodeHelper::getInstance()->setLayerColorCenterOfScreen(target);
        addToUILayer(target, 0);
        NodeHelper::getInstance()->addNodeEvent(
            target, [this](const NodeHelper::_EventParams& p) { touches += p.isTouchBegan() ? 1 : 0; }, true);
    }

    void onTranslateFinish() override {
        ++translated;
        guideWhenTranslated = isGuideShown();
    }

    int translated = 0;
    bool guideWhenTranslated = false;
    int touches = 0;

protected:
    ProbeStep() = default;
};

class ProbeRoom : public TailorScene {
public:
    static ProbeRoom* make() {
        auto* room = new ProbeRoom();
        if (!room->init()) {
            delete room;
            return nullptr;
        }
        room->autorelease();
        return room;
    }

    /// The next step cannot be made while set.
    bool failNext = false;
    /// Every probe step made gets a full-screen touch counter.
    bool listening = false;

protected:
    TailBaseLayer* createStepLayer(int finishedStep) override {
        if (failNext || finishedStep < 0 || finishedStep > 5) return nullptr;
        ProbeStep* step = ProbeStep::make(static_cast<TailBaseLayer::TailStepType>(finishedStep + 1));
        if (step != nullptr && listening) step->listenEverywhere();
        return step;
    }
};

} // namespace tailortest
