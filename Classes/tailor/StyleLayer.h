#pragma once

#include <string>

#include "component/helper/NodeHelper.h"
#include "tailor/TailBaseLayer.h"

namespace engine {
class LayerColor;
class Sprite;
} // namespace engine

/// Step 1: the player picks a garment style with three buttons at the right edge: dress, top and skirt.
/// Each tap puts the next of the six pictures of that kind on the model (2, 3, ... 6, 1, ...), hides the
/// other kinds and writes the choice into TailorData. The first tap already reports the step done; the
/// player may go on tapping until the room moves on.
class StyleLayer : public TailBaseLayer {
public:
    static constexpr const char* kModelPicture = "content/public/model/model.png";
    static constexpr const char* kGuideHand = "content/guide_hand.png";
    static constexpr const char* kChangeParticle = "particle/tailor_change_bottom.plist";
    static constexpr float kEntrySeconds = 0.3f;

    /// The three kinds, numbered as TailorData's style index.
    enum Kind : int { kTop = 0, kBottom = 1, kDress = 2, kKindCount = 3 };

    /// Autoreleased, or null when the layer base cannot be set up.
    static StyleLayer* createWithModel(engine::Sprite* model);

    virtual bool initWithModel(engine::Sprite* model);
    virtual engine::Sprite* getModelSprite() const { return model_; }
    virtual void setModelSprite(engine::Sprite* model) { model_ = model; }
    /// The first entry moves the model aside and brings the buttons in.
    void onEnter() override;
    void onExit() override;

    void initModel();
    void initDressEventArea();
    /// Shows `path` in `picture` (hiding the other kinds) with a sparkle, then writes all three indexes.
    void clickArea(engine::Sprite* picture, engine::LayerColor* band, const std::string& path);
    /// Lays each band at the bottom of its garment picture.
    void changeEventRect();

    engine::Sprite* getPicture(Kind kind) const { return pictures_[kind]; }
    engine::Sprite* getButton(Kind kind) const { return buttons_[kind]; }
    engine::LayerColor* getBand(Kind kind) const { return bands_[kind]; }
    int getCounter(Kind kind) const { return counters_[kind]; }
    int getTapCount() const { return taps_; }

protected:
    StyleLayer() = default;

private:
    void onButtonEvent(Kind kind, const NodeHelper::_EventParams& params);
    void writeIndexes();
    void placeButton(engine::Sprite* button);

    engine::Sprite* model_ = nullptr; // the room's; not owned
    int counters_[kKindCount] = {0, 0, 0};
    engine::Sprite* pictures_[kKindCount] = {nullptr, nullptr, nullptr}; // children of the model
    engine::LayerColor* bands_[kKindCount] = {nullptr, nullptr, nullptr}; // on the background sublayer
    engine::Sprite* buttons_[kKindCount] = {nullptr, nullptr, nullptr};   // on the UI sublayer
    int taps_ = 0;
    bool entered_ = false;
};
