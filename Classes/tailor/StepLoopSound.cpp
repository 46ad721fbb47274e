/*
 * Keeps the id of at most one looping effect; stop forgets that id, so stopping twice is harmless.
 */
#include "tailor/StepLoopSound.h"

#include "framework/CMAudioUtil.h"

void StepLoopSound::play() {
    stop();
    id_ = static_cast<int>(CMAudioUtil::getInstance()->playEffect(path_, true));
}

void StepLoopSound::stop() {
    if (id_ == kNone) return;
    CMAudioUtil::getInstance()->stopEffectBySoundId(static_cast<unsigned int>(id_));
    id_ = kNone;
}
