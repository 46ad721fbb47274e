#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "framework/KeypadDelegate.h"

/// Base of the game's scene layers: background, content and UI sublayers at z 0, 50 and 100, and the back
/// key while the layer is on stage.
///
/// Entering the stage registers the layer with KeypadDispatchCenter, leaving it unregisters it; derived
/// layers that override onEnter/onExit call these first.
class CFLayer : public engine::Layer, public KeypadDelegate {
public:
    static constexpr int kBgLayerZ = 0;
    static constexpr int kContentLayerZ = 50;
    static constexpr int kUILayerZ = 100;

    /// A plain layer with its three sublayers, autoreleased; null when initialisation fails.
    static CFLayer* create();

    ~CFLayer() override;

    /// The engine layer's initialisation, then an empty back function and the three sublayers at (0, 0).
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// The stored back function's result; false when none is stored.
    bool onBackKeyDown() override;
    /// Replaces the back function; an empty one makes the key pass through.
    virtual void setBackFunc(std::function<bool()> backFunc);

    void addToBgLayer(engine::Node* node, int z = 0, int tag = engine::Node::INVALID_TAG);
    void addToContentLayer(engine::Node* node, int z = 0, int tag = engine::Node::INVALID_TAG);
    void addToUILayer(engine::Node* node, int z = 0, int tag = engine::Node::INVALID_TAG);

    /// The sublayers; null before init. The scene graph owns them.
    engine::Layer* getBgLayer() const { return bgLayer_; }
    engine::Layer* getContentLayer() const { return contentLayer_; }
    engine::Layer* getUILayer() const { return uiLayer_; }

    /// True when `node` and every ancestor up to the root are visible; false for null.
    static bool isNodeVisiable(const engine::Node* node);

protected:
    CFLayer();

    engine::Layer* bgLayer_ = nullptr;
    engine::Layer* contentLayer_ = nullptr;
    engine::Layer* uiLayer_ = nullptr;
    std::function<bool()> backFunc_;
};
