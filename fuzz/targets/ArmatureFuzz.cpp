// Armature files (.ExportJson): registered, made into an armature, every movement played on stage, with
// jumps to its last frame and past it.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Scene.h"

// The log sink goes in first, so that whatever the later steps log already passes through it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    fuzz::useDemoPack();
    fuzz::startStage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    {
        // Declared first in the block, so it is destroyed last, after the armature reference below
        // has been released.
        engine::AutoreleasePool pool;
        engine::ArmatureDataManager* store = engine::ArmatureDataManager::getInstance();
        const std::string path = fuzz::scratchFile("fuzz.ExportJson", data, size);
        if (!store->addArmatureFileInfo(path)) {
            // The path is the same for each input; beginInput has emptied the list, so a match
            // comes from this one.
            fuzz::require(fuzz::warned("armature file broken: " + path), "a refused armature file was not logged by name");
            return 0;
        }
        engine::RefPtr<engine::Armature> armature(engine::Armature::create("fuzz"));
        fuzz::require(armature != nullptr, "a registered armature could not be made");
        fuzz::stage()->addChild(armature.get());
        armature->setPosition(engine::Vec2(320, 480));
        engine::ArmatureAnimation* animation = armature->getAnimation();
        // The empty handlers give the movement and frame events something to call.
        animation->setMovementEventCallFunc([](engine::Armature*, engine::MovementEventType, const std::string&) {});
        animation->setFrameEventCallFunc([](engine::Bone*, const std::string&, int, int) {});
        const int movements = static_cast<int>(animation->getMovementCount());
        for (int i = 0; i < movements; ++i) {
            animation->playWithIndex(i);
            fuzz::stepFrames(3);
            animation->playWithIndex(i, 0, 1);
            // 1 << 20 is 1048576, and the later jump goes to -1: frame numbers no ordinary
            // movement has. The frames stepped after each jump let a bad index show while drawing.
            animation->gotoAndPlay(1 << 20);
            fuzz::stepFrames(2);
            animation->gotoAndPause(-1);
            fuzz::stepFrames(1);
            animation->getCurrentFrameIndex();
        }
        armature->getDisplayBox();
        armature->removeFromParent();
        // Both the path and the name "fuzz" are reused, so the next input must not find this one's
        // data.
        store->removeArmatureFileInfo(path);
    }
    // Draws once more after the pool has drained, so a stale pointer left on the stage would be
    // used here.
    fuzz::stepFrames(1);
    return 0;
}
