#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class Director;
class Node;
class Scene;
} // namespace engine

namespace host {

/// Questions a tour asks about the running scene.
class SceneQuery {
public:
    /// The first node named `name` in `root`'s tree (depth-first, in child order, `root` included) that is
    /// visible together with every ancestor up to `root`; null when there is none.
    static engine::Node* findVisibleNode(engine::Node* root, const std::string& name);
    /// The centre of the node's content box in world points.
    static engine::Vec2 worldCentre(const engine::Node* node);
    /// The dynamic type name of `node` without its namespace ("DemoLayer", "TransitionFade").
    static std::string className(const engine::Node& node);
    /// The name a scene goes by in reports: its class, or for a plain engine scene the class of the layer it
    /// holds (the first child whose class ends in "Scene", else the first child).
    static std::string stageName(const engine::Scene& scene);
    /// The scene a tour sees as running: the director's running scene, except that a transition which has
    /// finished (its incoming scene takes the stage at the next frame) already counts as that scene.
    static engine::Scene* sceneOnStage(const engine::Director& director);
    /// True when `scene`, or one of its direct children (the layer a scene holds), is of class `name`.
    /// `seen` gets the names looked at, for the message when it is not.
    static bool sceneIs(const engine::Scene* scene, const std::string& name, std::string* seen = nullptr);
    /// What a person would call `scene`: its class, or for a plain scene the class of the layer it holds
    /// first ("MapScene"); "no scene" for null.
    static std::string sceneName(const engine::Scene* scene);
    /// Like findVisibleNode, but the last such node in tree order (the newest of several of one name).
    static engine::Node* findLastVisibleNode(engine::Node* root, const std::string& name);
    /// The centres of what would answer a finger in the running scene now: every node with a live touch
    /// listener that is visible with all its ancestors and whose centre lies in the visible area, front-most
    /// first, each point once.
    static std::vector<engine::Vec2> touchTargets(const engine::Director& director);
};

} // namespace host
