#pragma once

#include <functional>
#include <string>

namespace engine {

class GLView;

/// Makes the GL view for the app: the host registers how (an SDL window, a headless surface of a given
/// size) and the game asks for one when the director has none yet.
class GLViewFactory {
public:
    /// Returns an autoreleased view titled `title`, or null.
    using Creator = std::function<GLView*(const std::string& title)>;

    /// Replaces the creator; an empty one restores the default, a 640x960 headless view.
    static void setCreator(Creator creator);
    /// A new autoreleased view from the registered creator; null with one log line when it cannot.
    static GLView* create(const std::string& title);
};

} // namespace engine
