#pragma once

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

/// Reports a broken precondition of a helper call the way the game's code does: the engine assertion with
/// `message`, then one error line naming the source file, the function and the line.
#define HELPER_REPORT(tag, message)                                                             \
    do {                                                                                        \
        ENGINE_ASSERT(false, (message));                                                        \
        ::engine::androidLog(6, (tag), "%s function:%s line:%d", __FILE__, __func__, __LINE__); \
    } while (0)
