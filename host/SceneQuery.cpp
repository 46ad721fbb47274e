#include "SceneQuery.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace host {

engine::Node* SceneQuery::findVisibleNode(engine::Node* root, const std::string& name) {
    if (root == nullptr || !root->isVisible()) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findVisibleNode(child, name)) return found;
    }
    return nullptr;
}

engine::Vec2 SceneQuery::worldCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

std::string SceneQuery::className(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Namespaces go; a template's arguments keep theirs.
    std::size_t cut = name.rfind("::", name.find('<'));
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

std::string SceneQuery::stageName(const engine::Scene& scene) {
    std::string name = className(scene);
    if (name != "Scene" || scene.getChildren().empty()) return name;
    for (const engine::Node* child : scene.getChildren()) {
        std::string childName = className(*child);
        if (childName.size() >= 5 && childName.compare(childName.size() - 5, 5, "Scene") == 0) return childName;
    }
    return className(*scene.getChildren().front());
}

engine::Scene* SceneQuery::sceneOnStage(const engine::Director& director) {
    engine::Scene* running = director.getRunningScene();
    const auto* transition = dynamic_cast<const engine::TransitionScene*>(running);
    if (transition != nullptr && transition->getInScene() != nullptr &&
        director.getNextScene() == transition->getInScene()) {
        return transition->getInScene();
    }
    return running;
}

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
