#pragma once

#include "engine/core/Log.h"

/// Checks an invariant: when it does not hold, logs "Assert failed: <message>" and goes on.
#define ENGINE_ASSERT(cond, message)                                                                       \
    do {                                                                                                   \
        if (!(cond)) {                                                                                     \
            ::engine::logMessage(::engine::LogPriority::Error, "assert", "Assert failed: %s", (message)); \
        }                                                                                                  \
    } while (0)
