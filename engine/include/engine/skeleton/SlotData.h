#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

/// A slot's setup: its bone, colour and attachment. Slots draw in file order.
struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color4F color = Color4F::WHITE;
    /// The attachment shown in the setup pose; empty for none.
    std::string attachmentName;
    /// Adds its colour to what is below instead of covering it.
    bool additive = false;
};

} // namespace engine
