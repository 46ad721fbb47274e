#pragma once

#include "tailor/QuickStepLayer.h"

namespace engine {
class Sprite;
}

class MaterialLayer : public QuickStepLayer {
public:
    static MaterialLayer* create();
    void onEnter() override;

protected:
    MaterialLayer() = default;
};
