#pragma once

#include "tailor/QuickStepLayer.h"

namespace engine {
class Sprite;
}

class StyleLayer : public QuickStepLayer {
public:
    static StyleLayer* createWithModel(engine::Sprite* model);
    void onEnter() override;

protected:
    StyleLayer() = default;
};
