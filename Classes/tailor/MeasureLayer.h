#pragma once

#include "tailor/QuickStepLayer.h"

namespace engine {
class Sprite;
}

class MeasureLayer : public QuickStepLayer {
public:
    static MeasureLayer* createWithModel(engine::Sprite* model);
    void onEnter() override;

protected:
    MeasureLayer() = default;
};
