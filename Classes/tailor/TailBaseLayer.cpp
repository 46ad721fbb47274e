/*
 * Gives the step layers their shared link to the room and the model's voice. initWithStepType must
 * succeed before a voice line is asked for, since it fills both lists. Calls meant for the room
 * pass through tailorScene_ and fall back to false, null or nothing without one, so a step can run
 * on its own.
 */
#include "tailor/TailBaseLayer.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/render/TextureCache.h"
#include "framework/CMAudioUtil.h"
#include "tailor/TailorScene.h"

const std::vector<std::string>& TailBaseLayer::modelVoiceFiles() {
    static const std::vector<std::string> files = {
        "sound/model/tailor/amazing.mp3",
        "sound/model/makeup/this is perfect for me.mp3",
        "sound/model/dressup/awesome.mp3",
        "sound/model/cool.mp3",
        "sound/model/dressup/i like the look.mp3",
        "sound/model/make_fantastic.mp3",
        "sound/model/dressup/great choice.mp3",
        "sound/model/dressup/try another one.mp3",
        "sound/model/dressup/wow.mp3",
        "sound/model/dressup/you have great eye for fashion.mp3",
        "sound/model/makeup/make it more dramatic.mp3",
    };
    return files;
}

const std::vector<std::string>& TailBaseLayer::wowVoiceFiles() {
    // Each of these lines is in the model list too, so a plain model line can also turn out to be
    // one of them.
    static const std::vector<std::string> files = {
        "sound/model/tailor/amazing.mp3", "sound/model/dressup/awesome.mp3", "sound/model/cool.mp3",
        "sound/model/make_fantastic.mp3", "sound/model/dressup/wow.mp3",
    };
    return files;
}

TailBaseLayer::~TailBaseLayer() {
    // A finished step frees its pictures.
    removeAllChildrenWithCleanup(true);
    // Runs after the children are gone, because textures their sprites still held would count as
    // used and stay in the cache.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool TailBaseLayer::initWithStepType(TailStepType type) {
    if (!StudioLayer::initWithCSBFile(kLayoutFile)) return false;
    setTailStepType(type);
    const std::vector<std::string>& model = modelVoiceFiles();
    const std::vector<std::string>& wow = wowVoiceFiles();
    modelVoices_.insert(modelVoices_.end(), model.begin(), model.end());
    wowVoices_.insert(wowVoices_.end(), wow.begin(), wow.end());
    return true;
}

void TailBaseLayer::onEnter() {
    StudioLayer::onEnter();
}

void TailBaseLayer::onExit() {
    StudioLayer::onExit();
}

void TailBaseLayer::playRandomModelSound(float delay) {
    playThrottled(modelVoices_, delay);
}

void TailBaseLayer::playRandomModelWowSound(float delay) {
    playThrottled(wowVoices_, delay);
}

// Both voice lists share the one flag, so a wow line also blocks a model line. With a delay of
// 2.5, a request 1 second after a line is dropped, not queued, and one after 3 seconds plays. The
// delay is an action of this layer, so it advances only while the layer's actions run.
void TailBaseLayer::playThrottled(const std::vector<std::string>& voices, float delay) {
    if (!voiceReady_) return;
    voiceReady_ = false;
    CMAudioUtil::getInstance()->playRandomEffect(voices);
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { voiceReady_ = true; })));
}

void TailBaseLayer::stepFinish() {
    if (finishDelegate_) finishDelegate_(this, stepType_);
}

bool TailBaseLayer::isGuideShown() const {
    return tailorScene_ != nullptr && tailorScene_->getGuideShow();
}

UILayer* TailBaseLayer::getTailorSceneUILayer() const {
    return tailorScene_ != nullptr ? tailorScene_->getUILayer() : nullptr;
}

void TailBaseLayer::changeBasketMaterial(int material) {
    if (tailorScene_ != nullptr) tailorScene_->changeBasketMaterial(material);
}

void TailBaseLayer::changeBasketDress(int dress, int top, int bottom) {
    if (tailorScene_ == nullptr) return;
    tailorScene_->changeBasketDress(dress, top, bottom);
    // Comes after the null check, so without a room no line is spoken and the throttle stays
    // untouched.
    playRandomModelSound(kVoiceDelay);
}
