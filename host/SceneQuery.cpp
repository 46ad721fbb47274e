/*
 * Looks up nodes, names and touch points in the live scene graph, walking it afresh on each call
 * and keeping nothing in between. The two name searches recurse through visible nodes, while the
 * class-based questions rest on the run-time type name that `className` produces. `sceneOnStage`
 * decides which scene counts as current, and its result, null included, can go straight into the
 * searches, `sceneIs` or `sceneName`. Nodes come back as plain pointers with no reference taken.
 */
#include "SceneQuery.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace host {

// A hidden node ends the descent at once, so a match has no hidden ancestor up to `root`.
// Ancestors above `root` are not looked at.
engine::Node* SceneQuery::findVisibleNode(engine::Node* root, const std::string& name) {
    if (root == nullptr || !root->isVisible()) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findVisibleNode(child, name)) return found;
    }
    return nullptr;
}

// Visits children from last to first and the node itself after them, the exact reverse of
// `findVisibleNode`, so the first hit is the last in tree order. A matching descendant therefore
// wins over a matching `root`.
engine::Node* SceneQuery::findLastVisibleNode(engine::Node* root, const std::string& name) {
    if (root == nullptr || !root->isVisible()) return nullptr;
    const std::vector<engine::Node*>& children = root->getChildren().data();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (engine::Node* found = findLastVisibleNode(*child, name)) return found;
    }
    return root->getName() == name ? root : nullptr;
}

// The half size is a point in the node's own space: a 100 by 40 node converts (50, 20). `node`
// must not be null.
engine::Vec2 SceneQuery::worldCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

std::string SceneQuery::className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    // The demangler allocates its result with malloc, hence `std::free` as the deleter. When it
    // fails, the mangled name is used instead.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Namespaces go; a template's arguments keep theirs.
    std::size_t cut = name.rfind("::", name.find('<'));
    // The search runs backwards from the first '<', so "host::Box<engine::Node>" becomes
    // "Box<engine::Node>". Without a '<' the whole name is searched.
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

std::string SceneQuery::stageName(const engine::Scene& scene) {
    std::string name = className(scene);
    if (name != "Scene" || scene.getChildren().empty()) return name;
    for (const engine::Node* child : scene.getChildren()) {
        std::string childName = className(*child);
        // The size test comes first because `size() - 5` would wrap round for a shorter name.
        if (childName.size() >= 5 && childName.compare(childName.size() - 5, 5, "Scene") == 0) return childName;
    }
    return className(*scene.getChildren().front());
}

// Until the director's next scene is the transition's incoming one, the transition itself is
// returned. With no running scene the cast yields null and so does the method.
engine::Scene* SceneQuery::sceneOnStage(const engine::Director& director) {
    engine::Scene* running = director.getRunningScene();
    const auto* transition = dynamic_cast<const engine::TransitionScene*>(running);
    if (transition != nullptr && transition->getInScene() != nullptr &&
        director.getNextScene() == transition->getInScene()) {
        return transition->getInScene();
    }
    return running;
}

// `seen` stays empty when the scene's own class matches. Otherwise the loop goes on past a match,
// so the list is complete, as in "Scene holding HudLayer, MapScene".
bool SceneQuery::sceneIs(const engine::Scene* scene, const std::string& name, std::string* seen) {
    if (seen != nullptr) seen->clear();
    if (scene == nullptr) {
        if (seen != nullptr) *seen = "no running scene";
        return false;
    }
    std::string sceneName = className(*scene);
    if (sceneName == name) return true;
    std::string children;
    bool found = false;
    for (engine::Node* child : scene->getChildren()) {
        std::string childName = className(*child);
        if (childName == name) found = true;
        children += (children.empty() ? "" : ", ") + childName;
    }
    if (seen != nullptr) *seen = sceneName + (children.empty() ? "" : " holding " + children);
    return found;
}

} // namespace host

namespace host {

// Takes the first child whatever its class: for a plain scene holding HudLayer and MapScene this
// gives "HudLayer", where `stageName` gives "MapScene".
std::string SceneQuery::sceneName(const engine::Scene* scene) {
    if (scene == nullptr) return "no scene";
    std::string name = className(*scene);
    if (name != "Scene" || scene->getChildren().empty()) return name;
    return className(*scene->getChildren().front());
}

std::vector<engine::Vec2> SceneQuery::touchTargets(const engine::Director& director) {
    std::vector<engine::Vec2> out;
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    for (engine::Node* node : director.getEventDispatcher()->getTouchTargetNodes()) {
        bool shown = true;
        // Climbs to the top of the tree, since the dispatcher's list is flat and a node may be
        // hidden by any ancestor.
        for (const engine::Node* n = node; n != nullptr && shown; n = n->getParent()) shown = n->isVisible();
        if (!shown) continue;
        const engine::Vec2 centre = worldCentre(node);
        if (centre.x < origin.x || centre.y < origin.y || centre.x > origin.x + visible.width ||
            centre.y > origin.y + visible.height) {
            continue;
        }
        bool seen = false;
        // Centres less than half a point apart on both axes count as one: (100, 100) and (100.3,
        // 99.8) merge, (100.5, 100) stays separate. The earlier entry is kept, which preserves the
        // dispatcher's order.
        for (const engine::Vec2& p : out) seen = seen || (std::abs(p.x - centre.x) < 0.5f && std::abs(p.y - centre.y) < 0.5f);
        if (!seen) out.push_back(centre);
    }
    return out;
}

} // namespace host
