#pragma once

#include <string>
#include <vector>

#include "game/scene/GameSceneTest.h"

namespace engine {
class Node;
} // namespace engine

namespace gametest {

/// The town map and the corner buttons on the stepped loop, with the pack's own layout files (corner
/// buttons, popup, rate prompt) over plain pictures and silent sounds, and the sound switches read from this
/// test's empty settings store (all on).
class MapTest : public GameSceneTest {
protected:
    static constexpr const char* kClick = "sound/ui/button_common.mp3";

    void SetUp() override;
    void TearDown() override;

    /// Taps the visible node `name` of the running scene; fails the test when there is none.
    void tapVisible(const std::string& name);
    /// The paths of the effects played since the last `clearSounds`, as given under the resource root.
    std::vector<std::string> effects() const;
    int countEffect(const std::string& path) const;
    void clearSounds();

private:
    void writePicture(const std::string& name);
    void copyLayout(const std::string& name);
};

} // namespace gametest
