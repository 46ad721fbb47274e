/*
 * Connects one pattern to its holder and forwards progress and end to an outer delegate. Replacing
 * or destroying detaches this object from the pattern it held, while setPatternNode swaps the
 * reference alone, so a pattern shared that way keeps reporting to the delegate it already had.
 */
#include "scribble/PatternLoadRelay.h"

#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "scribble/Pattern.h"

using namespace engine;

namespace {

constexpr const char* kDebugPictureName = "pattern_debug.png";

} // namespace

PatternLoadRelay::~PatternLoadRelay() { stopHearing(patternNode_.get()); }

Pattern* PatternLoadRelay::getPatternNode() const { return patternNode_.get(); }

void PatternLoadRelay::setPatternNode(Pattern* pattern) { patternNode_ = pattern; }

// Clears the delegate only when it is this object: a shared pattern may report to someone else,
// who must go on hearing it.
void PatternLoadRelay::stopHearing(Pattern* pattern) {
    // A worker pass may outlive its holder; its hand-over must not reach a delegate that is gone.
    if (pattern && pattern->getDelegate() == this) pattern->setDelegate(nullptr);
}

void PatternLoadRelay::replacePattern(Pattern* next) {
    if (patternNode_) {
        stopHearing(patternNode_.get());
        patternNode_->removeFromParent();
    }
    patternNode_ = next;
    if (next) next->setDelegate(this);
}

void PatternLoadRelay::loadPercent(Pattern* pattern, float percent) {
    if (delegate_) delegate_->loadPercent(pattern, percent);
}

void PatternLoadRelay::relayEnded(Pattern* pattern) {
    if (delegate_) delegate_->loadEnded(pattern);
}

void PatternLoadRelay::saveDebugPicture(Pattern* pattern) const {
    if (debugPattern_ && pattern) pattern->savePattern(FileUtils::getInstance()->getWritablePath() + kDebugPictureName);
}
