#include "tool/effect/Effect.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

TOOL_RUNTIME_DEFINE(Effect);

Effect::~Effect() {
    // Effects schedule nothing on themselves today; an entry that ever does must not outlive the effect.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

bool Effect::init() { return true; }

void Effect::execute(Tool*, bool) { ENGINE_LOG_INFO("tool", "Effect execute!"); }
