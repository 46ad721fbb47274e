#pragma once

/// Shortcuts into each main scene for tours and the monkey (engine::TourActions): "enter-map",
/// "enter-tailor", "enter-bag", "enter-dress", "enter-card" and "enter-photo" each run the named scene
/// change of SceneEnterController, through the loading scene as a player's change goes. Each is refused
/// while a scene change is under way, as a player cannot start one then.
class SceneEntryActions {
public:
    /// Adds the shortcuts for the whole run; offering them again replaces them.
    static void offer();
};
