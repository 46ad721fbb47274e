#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// A sound attached to a node by a layout file. Its component name is the node's name (the scene bases
/// find a button's click sound as the component of the same name on the child "<button>_Audio").
/// Sounds play as effects through AudioEngine.
class ComAudio : public Component {
public:
    /// A component without a sound, autoreleased.
    static ComAudio* create();
    /// A component named `name` playing `file`, autoreleased.
    static ComAudio* create(const std::string& name, const std::string& file, bool loop);

    void setFile(const std::string& file) { file_ = file; }
    const std::string& getFile() const { return file_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool isLoop() const { return loop_; }

    /// Starts the sound (looping when set) and returns its effect id; AudioEngine::kNoEffect when there
    /// is no file or the component is disabled.
    unsigned int play();
    /// Stops the sound this component started last; nothing when none plays.
    void stop();
    unsigned int getEffectId() const { return effectId_; }

    /// A looping sound stops when its node leaves the stage or drops the component.
    void onExit() override;
    void onRemove() override;

protected:
    ComAudio() = default;

private:
    std::string file_;
    bool loop_ = false;
    unsigned int effectId_ = 0;
};

} // namespace engine
