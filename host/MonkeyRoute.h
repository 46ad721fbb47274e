#pragma once

#include <string>
#include <vector>

namespace host {

/// One stretch of a monkey run: the scene it plays in, how it gets there, and for a scene made of steps
/// the step it plays.
struct MonkeyLeg {
    std::string name;
    /// The class of the scene, or of the layer the scene holds.
    std::string scene;
    /// The shortcut (engine::TourActions) that changes to the scene through the game's own scene change.
    std::string enterAction;
    /// For a step of the workshop, the class of the step layer; empty otherwise.
    std::string step;
};

/// The scenes the monkey visits, in order, and the game's names it needs to find its way.
class MonkeyRoute {
public:
    /// Scenes the app passes through on its own; the monkey waits them out rather than leaving them.
    static bool isPassingScene(const std::string& sceneName);
    /// The node that carries the workshop's current step (the newest when two slide past each other).
    static constexpr const char* kStepNode = "Tailor_Step_Name";
    /// The shortcut that moves the workshop on to its next step, as the next button does once a step is done.
    static constexpr const char* kNextStepAction = "tailor-next-step";

    /// Every leg: the town map, each workshop step, bag, dress-up, card and photo.
    static const std::vector<MonkeyLeg>& all();
    /// The legs `list` names, in route order: comma-separated leg names or groups (a group is the part of
    /// a name before '-': "tailor" is every workshop step); empty means every leg. False with `error`
    /// naming an unknown entry.
    static bool select(const std::string& list, std::vector<MonkeyLeg>* legs, std::string* error);
    /// Where the step layer class `step` stands among the steps of `scene` (0 first), or -1.
    static int stepIndex(const std::string& scene, const std::string& step);
    /// The leg names and groups, for messages.
    static std::string names();
};

} // namespace host
