/*
 * Registers six shortcuts that call parameterless scene changes of SceneEnterController through
 * member pointers. offer() walks the table and files one lambda per entry; when run, the lambda
 * asks changeUnderWay() first and then either reports a problem or starts the change. A true
 * result means the change was started, not that the target scene is already showing.
 */
#include "scene/SceneEntryActions.h"

#include <string>

#include "engine/app/TourActions.h"
#include "engine/scene/Director.h"
#include "scene/LoadingScene.h"
#include "scene/SceneEnterController.h"

namespace {

using Operation = void (SceneEnterController::*)();

struct Entry {
    const char* name;
    Operation operation;
};

const Entry kEntries[] = {
    {"enter-map", &SceneEnterController::enterMapScene},
    {"enter-tailor", &SceneEnterController::enterTailorScene},
    {"enter-bag", &SceneEnterController::enterBagScene},
    {"enter-dress", &SceneEnterController::enterDressScene},
    {"enter-card", &SceneEnterController::enterCardScene},
    {"enter-photo", &SceneEnterController::enterPhotoScene},
};

// The owner the shortcuts are filed under: they live for the whole run.
const int kOwner = 0;

// The LoadingScene test covers the time between the two fades, when the loading scene is running
// and no transition need be in progress.
bool changeUnderWay() {
    engine::Director* director = engine::Director::getInstance();
    return director->isInTransition() || director->getNextScene() != nullptr ||
           dynamic_cast<LoadingScene*>(director->getRunningScene()) != nullptr;
}

} // namespace

void SceneEntryActions::offer() {
    for (const Entry& entry : kEntries) {
        const Operation operation = entry.operation;
        engine::TourActions::add(entry.name, &kOwner, [operation](std::string* problem) {
            if (changeUnderWay()) {
                *problem = "a scene change is under way";
                return false;
            }
            (SingleTon<SceneEnterController>::getInstance()->*operation)();
            return true;
        });
    }
}
