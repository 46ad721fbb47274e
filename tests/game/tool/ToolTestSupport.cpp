/*
 * Supplies the fixture and the recorders that the tool tests share. Recording effects and a
 * recording logic are entered in the runtime factory by name; tools made with recorders refer to
 * those names by index, so each phase the manager runs leaves a line in the journal. SetUp swaps
 * global state for test versions: search paths, audio backend, user defaults and the manager's
 * layer. TearDown restores or resets it, and both leave it alone when the test is skipped.
 */
#include "ToolTestSupport.h"

#include <cmath>

#include <fstream>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/platform/UserDefault.h"
#include "framework/CMAudioUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tool/RuntimeFactory.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"
#include "tool/effect/Effect.h"
#include "tool/logic/LogicData.h"
#include "tool/logic/OperateLogic.h"

namespace tooltest {

namespace {

// The template argument of RecordingEffect indexes this array, and registerRecorders pairs 0 to 4
// with the factory names in the same order, so the two have to change together.
const char* const kPhases[] = {"Default", "Before", "Using", "Click", "After"};

// The factory creates objects from a type alone, with no constructor arguments, so the phase has
// to be part of the type. RecordingEffect<2> writes "Using", or "Using repick" when the tool was
// already in hand.
template <int Phase>
class RecordingEffect : public Effect {
public:
    void execute(Tool*, bool repick) override {
        journal().push_back(std::string(kPhases[Phase]) + (repick ? " repick" : ""));
    }
};

// Every method writes its line before calling the base class, so whatever the base call records
// comes after it in the journal.
class RecordingLogic : public OperateLogic {
public:
    void touchDown(const engine::Vec2& p) override {
        journal().push_back("logic down");
        OperateLogic::touchDown(p);
    }
    void touchMove(const engine::Vec2& a, const engine::Vec2& b) override {
        journal().push_back("logic move");
        OperateLogic::touchMove(a, b);
    }
    void touchEnd(const engine::Vec2& p) override {
        journal().push_back("logic up");
        OperateLogic::touchEnd(p);
    }
    void touchClick(const engine::Vec2& p) override {
        journal().push_back("logic click");
        OperateLogic::touchClick(p);
    }
};

} // namespace

// The tolerance applies to each axis on its own and absorbs float rounding from transforms. A NaN
// coordinate compares false and so is never near.
bool nearPoint(const engine::Vec2& a, const engine::Vec2& b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
}

// Created on first use, so it does not depend on the order in which static objects are set up. The
// whole process shares the one list, which is why SetUp clears it.
std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

void registerRecorders() {
    RuntimeFactory* factory = RuntimeFactory::getInstance();
    factory->registRuntime("RecDefault", &createRuntimeObject<RecordingEffect<0>>);
    factory->registRuntime("RecBefore", &createRuntimeObject<RecordingEffect<1>>);
    factory->registRuntime("RecUsing", &createRuntimeObject<RecordingEffect<2>>);
    factory->registRuntime("RecClick", &createRuntimeObject<RecordingEffect<3>>);
    factory->registRuntime("RecAfter", &createRuntimeObject<RecordingEffect<4>>);
    factory->registRuntime("RecLogic", &createRuntimeObject<RecordingLogic>);
}

void ToolSceneTest::SetUp() {
    gltest::GLSceneTest::SetUp();
    // Nothing global has been changed at this point, and TearDown tests the same condition before
    // it restores anything.
    if (IsSkipped()) return;
    registerRecorders();
    journal().clear();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    savedPaths_ = files->getSearchPaths();
    // The old paths are saved first. Relative names such as "tools/brush_normal.png" are then
    // looked up in the fixture folder alone.
    files->setSearchPaths({GAME_TOOL_FIXTURES});
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // Ownership moves to the engine in the next statement, so the plain pointer is taken before
    // that. It is valid until TearDown sets another backend.
    audio_ = backend.get();
    engine::AudioEngine::getInstance()->setBackend(std::move(backend));
    engine::UserDefault::resetForTesting(scratchFolder() + "UserDefault.xml");
    CMAudioUtil::getInstance()->openAllAudio();
    // Drops any calls the setup itself made, so a test sees only its own sounds.
    audio_->clearCalls();
    layer_ = engine::Layer::create();
    scene()->addChild(layer_);
    ToolManager::getInstance()->registerManager(layer_, 0);
}

void ToolSceneTest::TearDown() {
    if (!IsSkipped()) {
        ToolManager::releaseManager();
        auto* events = engine::Director::getInstance()->getEventDispatcher();
        // These listeners hang on the Director's dispatcher and not on the fixture. Left there,
        // they would go on writing lines to the journal.
        for (const char* name : {LogicEvents::kCancelCurrentTool, LogicEvents::kDone, LogicEvents::kBegin,
                                 LogicEvents::kMove, LogicEvents::kClick}) {
            events->removeCustomEventListeners(name);
        }
        // Only makeModel fills these two caches, so other tests skip the clean-up.
        if (madeModel_) {
            engine::ArmatureDataManager::getInstance()->removeAll();
            engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        }
        engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::NullAudioBackend>());
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        engine::UserDefault::resetForTesting("");
    }
    gltest::GLSceneTest::TearDown();
}

ToolManager* ToolSceneTest::manager() const { return ToolManager::getInstance(); }

// Adds the tool to the layer but does not register it, so a test can still set codes, states and
// data before registerTool.
Tool* ToolSceneTest::makeTool(const engine::Vec2& at, bool recorders) {
    Tool* tool = newTool(recorders);
    tool->setPosition(at);
    layer_->addChild(tool);
    return tool;
}

// Returns a tool without a parent, ready for a tray's addTool. Adding a name again gives its
// existing index, so any number of recording tools share the same entries.
Tool* ToolSceneTest::newTool(bool recorders) {
    Tool* tool = Tool::create("tools/brush_normal.png", "tools/brush_select.png", "tools/brush_use.png");
    if (recorders) {
        ToolManager* m = manager();
        tool->setDefaultState(m->addDefaultEffect("RecDefault"));
        tool->setBeforeState(m->addBeforeEffect("RecBefore"));
        tool->setUsingState(m->addUsingEffect("RecUsing"));
        tool->setClickState(m->addClickEffect("RecClick"));
        tool->setAfterState(m->addAfterEffect("RecAfter"));
        tool->setLogicCode(m->addLogic("RecLogic"));
    }
    return tool;
}

// Writes the JSON to a scratch file, loads it and creates the armature called by the given name,
// so the JSON has to define one under that name and can use the frames "square20" and "square10".
// Returns null if loading or creating fails.
engine::Armature* ToolSceneTest::makeModel(const std::string& name, const char* json) {
    // Set before anything can fail, so that TearDown clears the caches even after an early return
    // of null.
    madeModel_ = true;
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(gltest::solidTexture(20, 20, gltest::kRed)),
                           "square20");
    frames->addSpriteFrame(engine::SpriteFrame::createWithTexture(gltest::solidTexture(10, 10, gltest::kBlue)),
                           "square10");
    const std::string file = scratchFolder() + name + ".ExportJson";
    std::ofstream(file) << json;
    if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(file)) return nullptr;
    engine::Armature* model = engine::Armature::create(name);
    if (model == nullptr) return nullptr;
    model->setPosition(200, 300);
    layer_->addChild(model);
    return model;
}

void ToolSceneTest::recordLogicEvents() {
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    const std::pair<const char*, const char*> names[] = {
        {LogicEvents::kDone, "done "}, {LogicEvents::kBegin, "begin "}, {LogicEvents::kMove, "move "},
        {LogicEvents::kClick, "click "}};
    for (const auto& entry : names) {
        // The listener runs long after this loop has ended, so it captures its own copy of the
        // label.
        const std::string label = entry.second;
        events->addCustomEventListener(entry.first, [label](engine::EventCustom* event) {
            // The payload arrives as an untyped pointer, and the cast holds only for events sent
            // with a LogicData. A "done" event for the bone "cheek" gives the line "done cheek".
            const auto* data = static_cast<const LogicData*>(event->getUserData());
            journal().push_back(label + data->boneName);
        });
    }
}

// The touch callback, which may refuse a tool, is not set here but in the test that needs it.
// "cancel" is the one line that comes from a custom event instead of a manager callback, and its
// listener does not look at the payload.
void ToolSceneTest::recordCallbacks() {
    ToolManager* m = manager();
    m->setToolBeginCallback([](Tool*) { journal().push_back("begin"); });
    m->setToolMoveCallback([](Tool*) { journal().push_back("move"); });
    m->setToolEndCallback([](Tool*) { journal().push_back("end"); });
    m->setToolClickCallback([](Tool*) { journal().push_back("click"); });
    m->setToolNotUseCallback([](Tool*) { journal().push_back("not use"); });
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        LogicEvents::kCancelCurrentTool, [](engine::EventCustom*) { journal().push_back("cancel"); });
}

} // namespace tooltest
