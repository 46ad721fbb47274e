// Screen-layout files (.csb) and the older widget files (.json): the tree, its timeline played by every
// animation it names, the layout pass and a few drawn frames.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/GUIReader.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"

namespace {

// The names of the file's animations, read here the plain way so the target plays what the file offers.
std::vector<std::string> animationNames(const std::string& text) {
    std::vector<std::string> names;
    // With exceptions turned off, text that is no JSON gives a discarded value instead of a throw;
    // is_object() then refuses it, so broken input ends with no names.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("timeline")) return names;
    const nlohmann::json& timeline = document["timeline"];
    // Each key is looked for before it is indexed, because operator[] on a const json object is
    // undefined for a missing key.
    if (!timeline.is_object() || !timeline.contains("animations") || !timeline["animations"].is_array()) return names;
    for (const nlohmann::json& animation : timeline["animations"]) {
        if (animation.is_object() && animation.contains("name") && animation["name"].is_string())
            names.push_back(animation["name"].get<std::string>());
    }
    return names;
}

// Leaves root on the shared stage at the scene's size; the size is set before doLayout so the pass
// works against it. The caller has to take root off again.
void show(engine::Node* root) {
    engine::Scene* scene = fuzz::stage();
    scene->addChild(root);
    root->setContentSize(scene->getContentSize());
    engine::ui::Helper::doLayout(root);
}

} // namespace

// Runs once, before the first input, so all inputs share one stage and each must remove the nodes
// it added.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    fuzz::useDemoPack();
    fuzz::startStage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        // Declared before the RefPtrs of this block, so it is destroyed after them.
        engine::AutoreleasePool pool;
        const std::string path = fuzz::scratchFile("fuzz.csb", data, size);
        engine::RefPtr<engine::Node> root(engine::LayoutLoader::createNode(path));
        if (!root) fuzz::require(fuzz::warned("layout file broken: " + path), "a refused layout was not logged by name");
        // Loaded even when the tree was refused, so the timeline reader sees every input; it is
        // played only on a tree that loaded.
        engine::RefPtr<engine::ActionTimeline> timeline(engine::LayoutLoader::createTimeline(path));
        if (root) {
            show(root.get());
            if (timeline) {
                root->runAction(timeline.get());
                timeline->gotoFrameAndPlay(0, false);
                fuzz::stepFrames(2);
                for (const std::string& name : animationNames(text)) {
                    timeline->play(name, true);
                    fuzz::stepFrames(3);
                }
                // The few frames stepped above may stop short of the end, so jump there and let
                // the next step run on it.
                timeline->gotoFrameAndPause(timeline->getDuration());
            }
            fuzz::stepFrames(1);
            root->removeFromParent();
        }

        // The same bytes go to the second reader under their own name; the differing path keeps
        // the layout's log line from answering the check below.
        const std::string widgetPath = fuzz::scratchFile("fuzz.json", data, size);
        engine::RefPtr<engine::ui::Widget> widget(engine::GUIReader::widgetFromJsonFile(widgetPath));
        if (!widget) fuzz::require(fuzz::warned("layout file broken: " + widgetPath), "a refused widget file was not logged by name");
        if (widget) {
            show(widget.get());
            fuzz::stepFrames(1);
            widget->removeFromParent();
        }
    }
    // Steps the stage once more after the pool and the references are gone, so anything still
    // pointing at this input's nodes shows.
    fuzz::stepFrames(1);
    return 0;
}
