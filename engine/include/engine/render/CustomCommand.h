#pragma once

#include <functional>

namespace engine {

/// Runs `func` in queue order, after every draw sorted before it has been issued. It may issue GL itself
/// (through render/ types) and change GL state; the renderer restores its own state afterwards. While it
/// runs, `Renderer::getProjection` is the projection current when the command was added.
struct CustomCommand {
    float globalZ = 0.0f;
    std::function<void()> func;

    CustomCommand() = default;
    CustomCommand(float z, std::function<void()> fn) : globalZ(z), func(std::move(fn)) {}
};

} // namespace engine
