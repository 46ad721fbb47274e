// The tool table (ToolTable over CSVParse): the tools of every row built into a tray on stage beside a
// model armature, then each tool tapped and dragged through its phases (effects and logic by the names
// in its row) and the pages swiped, as a player would.

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TouchInput.h"
#include "framework/CSVParse.h"
#include "tool/RuntimeClassList.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"
#include "tool/ToolPageControl.h"
#include "tool/ToolTable.h"

namespace {

// Tools driven per input: enough for every phase of a few rows, few enough to keep the fuzzer fast.
constexpr int kDrivenTools = 6;
// Time for the effects' moves and fades to end.
constexpr float kSettle = 0.6f;
constexpr float kTrayHeight = 60.0f;

std::unique_ptr<engine::TouchInput> fingers;

void touch(void (engine::TouchInput::*phase)(int, const int[], const engine::Vec2[]), const engine::Vec2& at) {
    const int id = 1;
    (fingers.get()->*phase)(1, &id, &at);
}

engine::Vec2 middleOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// A tap, a touch held still past the rest time, a drag and a cancelled drag on the tool, on its page.
void play(ToolPageControl* tray, Tool* tool, int page) {
    tray->setPage(page);
    fuzz::stepFrames(1);
    const engine::Vec2 at = middleOf(tool);
    touch(&engine::TouchInput::touchesBegan, at);
    touch(&engine::TouchInput::touchesEnded, at);
    fuzz::stepFrames(1);

    touch(&engine::TouchInput::touchesBegan, at);
    fuzz::stepSeconds(ToolManager::kUseDelay + 0.05f);
    touch(&engine::TouchInput::touchesEnded, at);
    fuzz::stepFrames(1);

    touch(&engine::TouchInput::touchesBegan, at);
    for (int i = 1; i <= 4; ++i) {
        touch(&engine::TouchInput::touchesMoved, at + engine::Vec2(3.0f * i, 15.0f * i));
        fuzz::stepFrames(1);
    }
    touch(&engine::TouchInput::touchesEnded, at + engine::Vec2(12, 60));
    // Long enough for the phase effects' moves back to the tray.
    fuzz::stepSeconds(kSettle);
    fuzz::stepFrames(1);

    touch(&engine::TouchInput::touchesBegan, at);
    touch(&engine::TouchInput::touchesMoved, at + engine::Vec2(0, 40));
    touch(&engine::TouchInput::touchesCancelled, at + engine::Vec2(0, 40));
    fuzz::stepFrames(1);
}

// A swipe along the tray, turning the page when there is one to turn to.
void swipe(ToolPageControl* tray) {
    const engine::Vec2 from = tray->convertToWorldSpace(engine::Vec2(tray->getContentSize().width * 0.9f, 5));
    touch(&engine::TouchInput::touchesBegan, from);
    for (int i = 1; i <= 3; ++i) touch(&engine::TouchInput::touchesMoved, from - engine::Vec2(40.0f * i, 0));
    touch(&engine::TouchInput::touchesEnded, from - engine::Vec2(120, 0));
    fuzz::stepSeconds(ToolPageControl::kSnapTime + 0.05f);
    fuzz::stepFrames(1);
}

int pageOf(ToolPageControl* tray, Tool* tool) {
    for (int page = 1; page <= tray->getPageCount(); ++page) {
        for (int index = 1; Tool* other = tray->getTool(page, index); ++index) {
            if (other == tool) return page;
        }
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    fuzz::useDemoPack();
    fuzz::startStage();
    // A static library drops the list's own initialiser with its object, so the classes are named here.
    registerToolRuntimeClasses();
    engine::AudioEngine::getInstance()->setBackend(std::make_unique<engine::NullAudioBackend>());
    engine::UserDefault::resetForTesting(fuzz::scratchFolder() + "settings.xml");
    // The tests' tool pictures and the doll model, its pictures drawn into the scratch folder.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->addSearchPath(FUZZ_TOOL_FIXTURES, true);
    files->addSearchPath(fuzz::scratchFolder(), true);
    ::mkdir((fuzz::scratchFolder() + "doll").c_str(), 0700);
    fuzz::scratchPicture("doll/face.png", 64, 80);
    fuzz::scratchPicture("doll/cheek.png", 16, 10);
    fuzz::scratchPicture("doll/lips.png", 20, 10);
    fuzz::scratchPicture("doll/clear.png", 8, 12);
    fuzz::require(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
                      std::string(FUZZ_TOOL_FIXTURES) + "makeup/doll.ExportJson"),
                  "the doll model of the tool tests did not load");
    fingers = std::make_unique<engine::TouchInput>(engine::Director::getInstance()->getEventDispatcher());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    {
        engine::AutoreleasePool pool;
        const std::string path = fuzz::scratchFile("tools.csv", data, size);
        engine::Layer* screen = engine::Layer::create();
        fuzz::stage()->addChild(screen);
        engine::Armature* model = engine::Armature::create("doll");
        fuzz::require(model != nullptr, "the doll model did not build");
        model->setPosition(80, 160);
        model->setScale(0.25f);
        screen->addChild(model);
        ToolManager* manager = ToolManager::getInstance();
        manager->registerManager(screen, 200);
        ToolPageControl* tray = ToolPageControl::create(kTrayHeight);
        tray->setPosition(fuzz::stage()->getContentSize().width / 2, kTrayHeight / 2);
        screen->addChild(tray, 20);

        int added = 0;
        const int built = ToolTable::loadTools(path, tray, model, [&added](Tool*) { ++added; });
        fuzz::require(built == added, "the table built more or fewer tools than it reported");
        fuzz::require(manager->getTools().size() == static_cast<std::size_t>(built), "a built tool was not registered");
        fuzz::require(tray->getTools().size() == static_cast<std::size_t>(built), "a built tool is not in the tray");
        engine::RefPtr<CSVParse> table = CSVParse::create(path.c_str());
        const int rows = table ? static_cast<int>(table->getRows()) : 0;
        fuzz::require(built <= std::max(rows - 1, 0), "more tools than rows after the header");
        if (built < rows - 1) fuzz::require(fuzz::warned("file broken: " + path), "a row without a tool was not logged by name");
        fuzz::stepFrames(1);

        const engine::Vector<Tool*> tools = tray->getTools();
        for (std::size_t i = 0; i < tools.size() && i < static_cast<std::size_t>(kDrivenTools); ++i) {
            const int page = pageOf(tray, tools.at(i));
            fuzz::require(page > 0, "a tool of the tray is on none of its pages");
            play(tray, tools.at(i), page);
        }
        if (tray->getPageCount() > 1) swipe(tray);

        ToolManager::releaseManager();
        screen->removeFromParent();
        fuzz::stepFrames(1);
    }
    return 0;
}
