/*
 * Hands out fresh handles without playing anything, skipping kNoHandle when the counter wraps.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

AudioBackend::Handle NullAudioBackend::playEffect(const std::string&, bool, float, float, float) {
    if (++lastHandle_ == kNoHandle) ++lastHandle_;
    return lastHandle_;
}

} // namespace engine
