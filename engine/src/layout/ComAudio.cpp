/*
 * Plays one sound file for a node as a component, keeping the id of the effect started last so
 * that it can be stopped.
 */
#include "engine/layout/ComAudio.h"

#include "engine/audio/AudioEngine.h"

namespace engine {

ComAudio* ComAudio::create() { return create("", "", false); }

ComAudio* ComAudio::create(const std::string& name, const std::string& file, bool loop) {
    auto* component = new ComAudio();
    component->setName(name);
    component->file_ = file;
    component->loop_ = loop;
    component->autorelease();
    return component;
}

unsigned int ComAudio::play() {
    if (file_.empty() || !isEnabled()) return AudioEngine::kNoEffect;
    // A new play overwrites the id, so stop reaches only the latest sound.
    effectId_ = AudioEngine::getInstance()->playEffect(file_, loop_);
    return effectId_;
}

void ComAudio::stop() {
    if (effectId_ == AudioEngine::kNoEffect) return;
    AudioEngine::getInstance()->stopEffect(effectId_);
    effectId_ = AudioEngine::kNoEffect;
}

void ComAudio::onExit() {
    // A looping sound would not end by itself; a one-shot is left to finish.
    if (loop_) stop();
}

void ComAudio::onRemove() {
    if (loop_) stop();
}

} // namespace engine
