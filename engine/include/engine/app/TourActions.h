#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Named shortcuts a screen offers to scripted tours and other test drivers, for what a player does
/// slowly or only by chance (finishing a long step, for example), so a tour can reach a deep screen
/// quickly and then play it for real. A screen adds its actions while it is on stage and removes them when
/// it leaves. Render thread only.
class TourActions {
public:
    /// Does the shortcut; false with `problem` set when it cannot be done now.
    using Action = std::function<bool(std::string* problem)>;

    /// Adds (or replaces) the action `name`, owned by `owner` for `removeAll`.
    static void add(const std::string& name, const void* owner, Action action);
    /// Removes every action that `owner` added.
    static void removeAll(const void* owner);
    /// Runs `name`; false with `problem` set when no such action is offered or it fails.
    static bool run(const std::string& name, std::string* problem);
    /// The names on offer, sorted.
    static std::vector<std::string> names();
};

} // namespace engine
