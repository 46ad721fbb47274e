/*
 * Runs a drag-to-measure step on a model picture. layerEvent starts a place when a touch lands on
 * the hint and completes it when a finger reaches the hint again at the place's end. Completion
 * then runs as a chain of action callbacks from completePlace through showValueInGlass and
 * showValueInRecord to turnFinish, with busy_ blocking touches until the last. places_ is consumed
 * from the back while placeIndex_ counts up from 0; the two must advance together, because the
 * index alone picks the names and values.
 */
#include "tailor/MeasureLayer.h"

#include <cstdlib>

#include "engine/action/Blink.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Hide.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/action/Spawn.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Text.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "tailor/TapeMeasure.h"

namespace {

constexpr const char* kTag = "MeasureLayer";
constexpr const char* kValueSound = "sound/ui/tap_pointout.mp3";
constexpr const char* kHintVoice = "sound/model/tailor/measurement.mp3";
constexpr float kHintVoiceDelay = 5.0f;
constexpr float kGlassMargin = 50.0f;
constexpr float kGlassY = 450.0f;
const engine::Vec2 kGlassAnchor(0.35f, 0.67f);
const engine::Vec2 kGlassTextPoint(30.0f, 30.0f);
constexpr float kValueFontSize = 25.0f;

// Stored in list order; the place in use is the last one, so the model is measured from the shoulders
// (the last entry) down to the outseam (the first).
const MeasureLayer::_MeasurePlace kPlaces[MeasureLayer::kPlaceCount] = {
    {{295, 30}, {295, 515}}, {{134, 600}, {134, 413}}, {{182, 447}, {300, 447}},
    {{180, 500}, {265, 500}}, {{155, 575}, {280, 575}},
};

// Indexed by placeIndex_, so name i belongs to kPlaces[4 - i]: Waist (1) goes with the entry from
// (180, 500) to (265, 500). The strings double as widget names in the record layout, so a change
// here needs the same change there.
const char* const kPlaceNames[MeasureLayer::kPlaceCount] = {"Shoulder", "Waist", "Hips", "Back Length", "Outseam"};

// Four values in a row for each name, flattened: Hips is place 2, so its values are entries 8 to
// 11, and pick 1 gives entry 9, "34.5in".
const char* const kValues[MeasureLayer::kPlaceCount * 4] = {
    "16.9in", "16.5in", "15.7in", "16.1in", "24.0in", "24.5in", "25.0in", "25.5in", "35.0in", "34.5in",
    "36.0in", "35.5in", "28.8in", "28.0in", "28.5in", "27.0in", "33.5in", "33.0in", "32.7in", "33.0in",
};

} // namespace

const char* MeasureLayer::placeName(int index) {
    return index >= 0 && index < kPlaceCount ? kPlaceNames[index] : "";
}

const char* MeasureLayer::placeValue(int index, int pick) {
    if (index < 0 || index >= kPlaceCount || pick < 0 || pick > 3) return "";
    return kValues[index * 4 + pick];
}

MeasureLayer* MeasureLayer::createWithModel(engine::Sprite* model) {
    auto* layer = new MeasureLayer();
    if (!layer->initWithModel(model)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MeasureLayer::initWithModel(engine::Sprite* model) {
    if (!initWithStepType(kStepMeasure)) return false;
    // Everything of this step hangs on the model; without one there is nothing to measure on.
    model_ = model != nullptr ? model : engine::Sprite::create();
    initMeasure();

    tape_ = TapeMeasure::createWithFile(kTapeHead, kTapeTail);
    if (tape_ != nullptr) {
        tape_->setEnable(false);
        tape_->setDistanceDelegate([this](float length) { measureDistanceDelegate(length); });
        model_->addChild(tape_);
    }

    record_ = NodeHelper::getInstance()->loadWidgetFromJson(kRecordFile);
    if (record_ != nullptr) {
        for (int i = 0; i < kPlaceCount; ++i) {
            for (const std::string& name : {std::string(kPlaceNames[i]), std::string(kPlaceNames[i]) + "_value"}) {
                if (engine::ui::Widget* widget = recordWidget(name)) widget->setVisible(false);
            }
        }
        if (engine::ui::Widget* label = recordWidget(kPlaceNames[placeIndex_])) label->setVisible(true);
        addToUILayer(record_, 0, 0);
    }

    glass_ = engine::Sprite::create(kGlassPicture);
    // An empty sprite stands in for a missing picture, because the later steps use glass_ without
    // a null check and the value text needs it as a parent.
    if (glass_ == nullptr) glass_ = engine::Sprite::create();
    glass_->setAnchorPoint(kGlassAnchor);
    glass_->setPosition(glassHome());
    model_->addChild(glass_);

    glassText_ = engine::ui::Text::create("", kValueFont, kValueFontSize);
    if (auto* shoulder = dynamic_cast<engine::ui::Text*>(recordWidget(std::string(kPlaceNames[0]) + "_value"))) {
        glassText_->setTextColor(shoulder->getTextColor());
    }
    glassText_->setPosition(kGlassTextPoint);
    glass_->addChild(glassText_);

    // The guide is checked when the delay runs out, not when it is started, so a guide hidden
    // within the five seconds keeps the voice silent.
    runAction(engine::Sequence::create(engine::DelayTime::create(kHintVoiceDelay), engine::CallFunc::create([this] {
                                           if (isGuideShown()) CMAudioUtil::getInstance()->playEffect(kHintVoice);
                                       })));
    return true;
}

void MeasureLayer::initMeasure() {
    places_.assign(std::begin(kPlaces), std::end(kPlaces));

    hint_ = engine::Sprite::create(kHintPicture);
    if (hint_ == nullptr) hint_ = engine::Sprite::create();
    hint_->setName(kHintName);
    hint_->setVisible(true);
    hint_->setPosition(places_.back().start);
    model_->addChild(hint_);
    runHintBlink();

    engine::LayerColor* touchLayer = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0));
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(touchLayer);
    addToUILayer(touchLayer, 0, 0);
    NodeHelper::getInstance()->addNodeEvent(
        touchLayer, [this](const NodeHelper::_EventParams& params) { layerEvent(params); }, false);
}

// Three blinks in 1.5 seconds and a 4-second rest repeat every 5.5 seconds until the hint's
// actions are stopped.
void MeasureLayer::runHintBlink() {
    hint_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Blink::create(1.5f, 3), engine::DelayTime::create(4.0f))));
}

engine::ui::Widget* MeasureLayer::recordWidget(const std::string& name) const {
    if (record_ == nullptr) return nullptr;
    engine::ui::Widget* widget = NodeHelper::getInstance()->findViewByName(record_, name);
    if (widget == nullptr) ENGINE_LOG_WARN(kTag, "%s has no widget \"%s\"", kRecordFile, name.c_str());
    return widget;
}

// The resting point is worked out in world space and converted to the model's space, so the result
// depends on the model's position and scale at the moment of the call.
engine::Vec2 MeasureLayer::glassHome() const {
    const float width = glass_ != nullptr ? glass_->getContentSize().width : 0.0f;
    const engine::Vec2 world = CMVisibleRect::getPosition(width * 0.5f + kGlassMargin, kGlassY, BORDER_RIGHT, BORDER_NONE);
    return model_->convertToNodeSpace(world);
}

engine::Rect MeasureLayer::hintBox() const {
    const engine::Size size = hint_->getContentSize();
    const engine::Vec2 corners[] = {hint_->convertToWorldSpace(engine::Vec2(0, 0)),
                                    hint_->convertToWorldSpace(engine::Vec2(size.width, 0)),
                                    hint_->convertToWorldSpace(engine::Vec2(0, size.height)),
                                    hint_->convertToWorldSpace(engine::Vec2(size.width, size.height))};
    engine::Vec2 lo = corners[0], hi = corners[0];
    for (const engine::Vec2& c : corners) {
        lo = engine::Vec2(std::min(lo.x, c.x), std::min(lo.y, c.y));
        hi = engine::Vec2(std::max(hi.x, c.x), std::max(hi.y, c.y));
    }
    return engine::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

// The began branch needs no drag and no show in progress; the moved branch needs a drag. Lifting
// the finger has no branch, so dragging_ stays set and moves of a later touch can still complete
// the place.
void MeasureLayer::layerEvent(const NodeHelper::_EventParams& params) {
    if (params.touch == nullptr || places_.empty()) return;
    const engine::Vec2 point = params.touch->getLocation();
    if (params.isTouchBegan()) {
        if (dragging_ || busy_ || !hint_->isVisible()) return;
        if (hintBox().containsPoint(point)) startPlace();
    } else if (params.isTouchMoved()) {
        if (!dragging_ || busy_) return;
        if (hintBox().containsPoint(point)) completePlace();
    }
}

void MeasureLayer::startPlace() {
    const _MeasurePlace& place = places_.back();
    dragging_ = true;
    if (tape_ != nullptr) {
        tape_->setStartPosition(place.start);
        tape_->setEndPosition(place.start);
        tape_->setEnable(true);
        tape_->drawTapeMeasure();
    }
    // Moving the hint to the end turns it into the goal: layerEvent tests the same box for
    // starting and for completing.
    hint_->setPosition(place.end);
    hint_->stopAllActions();
    // The old blink may have been stopped while the hint was hidden.
    hint_->setVisible(true);
    runHintBlink();
    model_->runAction(engine::ScaleTo::create(kZoomSeconds, 1.0f));
}

void MeasureLayer::completePlace() {
    const _MeasurePlace place = places_.back();
    dragging_ = false;
    if (tape_ != nullptr) {
        // Touching the hint's box is enough to finish, so the tape end is snapped to the exact
        // point.
        tape_->setEndPosition(place.end);
        tape_->drawTapeMeasure();
    }
    glassText_->setString("");
    // Kept because the text flies out of the glass; showValueInRecord puts it back here.
    glassTextHome_ = glassText_->getPosition();
    playRandomModelWowSound(kVoiceDelay);
    // Picked once and handed through the callbacks, so glass and card show the same value. At
    // placeIndex_ 3 the entry is 12 to 15: one of 28.8in, 28.0in, 28.5in or 27.0in.
    const std::string value = kValues[placeIndex_ * 4 + std::rand() % 4];
    glass_->runAction(engine::Sequence::create(engine::MoveTo::create(kFlySeconds, place.end),
                                               engine::CallFunc::create([this, value] { showValueInGlass(value); })));
    if (tape_ != nullptr) tape_->setEnable(false);
    // placeIndex_ still names the place just removed until the show ends: after the first one,
    // four places remain while the index is 0.
    places_.pop_back();
    busy_ = true;
}

void MeasureLayer::showValueInGlass(const std::string& value) {
    auto* widget = dynamic_cast<engine::ui::Text*>(recordWidget(std::string(kPlaceNames[placeIndex_]) + "_value"));
    engine::Vec2 target = glassTextHome_;
    if (widget != nullptr) {
        const engine::Size size = widget->getContentSize();
        target = glass_->convertToNodeSpace(widget->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)));
    }
    glassText_->setString(value);
    CMAudioUtil::getInstance()->playEffect(kValueSound);
    // The flight takes 0.25 seconds and the shrinking 0.35; the spawn lasts as long as the longer
    // one, so the card gets the value about 1.1 seconds after the blinking starts.
    glassText_->runAction(engine::Sequence::create(
        engine::Show::create(), engine::Blink::create(0.75f, 3),
        engine::Spawn::create(engine::MoveTo::create(0.25f, target), engine::ScaleTo::create(0.35f, 0.5f)),
        engine::Hide::create(), engine::CallFunc::create([this, value] { showValueInRecord(value); })));
}

void MeasureLayer::showValueInRecord(const std::string& value) {
    glassText_->setScale(1.0f);
    glassText_->setPosition(glassTextHome_);
    auto* widget = dynamic_cast<engine::ui::Text*>(recordWidget(std::string(kPlaceNames[placeIndex_]) + "_value"));
    CMAudioUtil::getInstance()->playEffect(kValueSound);
    auto next = [this] {
        turnFinish();
        // The index stops at 4, which keeps later name and value lookups inside the tables.
        if (placeIndex_ + 1 >= kPlaceCount) return;
        ++placeIndex_;
        if (engine::ui::Widget* label = recordWidget(kPlaceNames[placeIndex_])) {
            label->runAction(engine::Sequence::create(engine::Show::create(), engine::Blink::create(0.75f, 3)));
        }
    };
    // With no widget there is no blink to wait for; skipping next would leave busy_ set and the
    // step stuck.
    if (widget == nullptr) {
        next();
        return;
    }
    widget->setString(value);
    widget->runAction(engine::Sequence::create(engine::Show::create(), engine::Blink::create(1.0f, 3),
                                               engine::CallFunc::create(next)));
}

void MeasureLayer::turnFinish() {
    glass_->stopAllActions();
    glassText_->setString("");
    glass_->runAction(engine::MoveTo::create(kFlySeconds, glassHome()));
    busy_ = false;
    if (places_.empty()) {
        hint_->stopAllActions();
        hint_->setVisible(false);
        model_->runAction(engine::ScaleTo::create(kZoomSeconds, kModelScale));
        if (FinishStepDelegate delegate = getFinshStepDelegate()) delegate(this, kStepMeasure);
        if (tape_ != nullptr) tape_->setVisible(false);
        return;
    }
    hint_->setPosition(places_.back().start);
    engine::Sprite* hint = hint_;
    model_->runAction(engine::Sequence::create(engine::ScaleTo::create(kZoomSeconds, kModelScale),
                                               engine::CallFunc::create([hint] { hint->setVisible(true); })));
}
