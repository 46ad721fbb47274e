/*
 * Lets an action play even on a picture that is not running, where it would not advance: onEnter
 * precedes it, onExit follows.
 */
#include "tool/logic/DisplayActions.h"

#include "engine/action/CallFunc.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Node.h"

void runOnDisplay(engine::Node* display, engine::FiniteTimeAction* action) {
    if (display->isRunning()) {
        display->runAction(action);
        return;
    }
    display->onEnter();
    display->runAction(engine::Sequence::create(action, engine::CallFunc::create([display] { display->onExit(); })));
}
