#pragma once

#include "engine/draw/LayerColor.h"

namespace engine {
class Label;
class Scene;
class Sprite;
} // namespace engine

namespace host {

/// The demo's one screen (see DemoApp).
class DemoLayer : public engine::LayerColor {
public:
    static constexpr const char* kButtonName = "demo_button";
    /// The logo, a DemoSticker.
    static constexpr const char* kStickerName = "demo_sticker";

    /// A scene holding a new demo layer.
    static engine::Scene* scene();
    static DemoLayer* create();
    bool init() override;

private:
    DemoLayer() = default;
    void addButton();
    void onButtonTapped();

    engine::Sprite* button_ = nullptr;
    engine::Label* counter_ = nullptr;
    int taps_ = 0;
};

} // namespace host
