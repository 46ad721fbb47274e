#pragma once

#include "framework/LoadingLayerBase.h"

/// What the loading scene shows: the loading background and the looping animation of "ui/loading.csb".
/// On stage it silences the effects and asks for the banner.
class LoadingLayer : public LoadingLayerBase {
public:
    static constexpr int kBackgroundZ = 15;
    static constexpr int kAnimationZ = 999;

    /// Autoreleased, or null when initialisation fails. Missing art is logged and left out.
    static LoadingLayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Loads "ui/loading.csb" at z 999 and loops its "standby".
    void initAnimation();

protected:
    LoadingLayer() = default;
};
