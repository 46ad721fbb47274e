#pragma once

#include <string>
#include <vector>

#include "component/helper/NodeHelper.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "tailor/TailBaseLayer.h"

namespace engine {
class LayerColor;
class Sprite;
namespace ui {
class Text;
class Widget;
} // namespace ui
} // namespace engine

class TapeMeasure;

/// Step 0: the player measures the model at five places. A blinking hint marks where to touch; dragging
/// the tape from the hint at a place's start to the hint at its end completes the place, and the glass
/// flies there with a value that then flies into the record card. After the fifth place the step reports.
/// Every point is in the model picture's own coordinates: the hint, the tape and the glass are its children.
class MeasureLayer : public TailBaseLayer {
public:
    /// One place to measure: where the tape starts and where it ends.
    struct _MeasurePlace {
        engine::Vec2 start;
        engine::Vec2 end;
    };

    static constexpr int kPlaceCount = 5;
    static constexpr const char* kHintPicture = "content/tailor/measure/measure_tips.png";
    /// The hint's node name, for finding it from outside (tours).
    static constexpr const char* kHintName = "MeasureHint";
    static constexpr const char* kTapeHead = "content/tailor/measure/m_header.png";
    static constexpr const char* kTapeTail = "content/tailor/measure/m_tail.png";
    static constexpr const char* kRecordFile = "ui/record.json";
    static constexpr const char* kGlassPicture = "content/tailor/glass.png";
    static constexpr const char* kValueFont = "fonts/Palanquin-Bold.ttf";
    static constexpr float kZoomSeconds = 0.35f;
    static constexpr float kFlySeconds = 0.35f;
    static constexpr float kModelScale = 0.8f;

    /// The label widget of each place index (the value widget adds "_value").
    static const char* placeName(int index);
    /// The four values a place index picks from.
    static const char* placeValue(int index, int pick);

    /// Autoreleased, or null when the layer base cannot be set up.
    static MeasureLayer* createWithModel(engine::Sprite* model);

    virtual bool initWithModel(engine::Sprite* model);
    virtual engine::Sprite* getModelSprite() const { return model_; }
    virtual void setModelSprite(engine::Sprite* model) { model_ = model; }

    void initMeasure();
    /// The step's touch handler, on a transparent layer over the whole screen that does not swallow.
    void layerEvent(const NodeHelper::_EventParams& params);
    /// Ends the show of one measured place: the glass goes home, the next place or the report.
    void turnFinish();
    /// The tape's length report; nothing to do with it.
    void measureDistanceDelegate(float) {}

    const std::vector<_MeasurePlace>& getPlaces() const { return places_; }
    int getPlaceIndex() const { return placeIndex_; }
    bool isDragging() const { return dragging_; }
    bool isBusy() const { return busy_; }
    engine::Sprite* getHint() const { return hint_; }
    TapeMeasure* getTape() const { return tape_; }
    engine::Sprite* getGlass() const { return glass_; }
    engine::ui::Text* getGlassText() const { return glassText_; }
    engine::ui::Widget* getRecord() const { return record_; }

protected:
    MeasureLayer() = default;

private:
    void startPlace();
    void completePlace();
    void showValueInGlass(const std::string& value);
    void showValueInRecord(const std::string& value);
    void runHintBlink();
    engine::Vec2 glassHome() const;
    engine::Rect hintBox() const;
    engine::ui::Widget* recordWidget(const std::string& name) const;

    engine::Sprite* model_ = nullptr;  // the room's; not owned
    TapeMeasure* tape_ = nullptr;      // children of the model
    engine::Sprite* hint_ = nullptr;
    std::vector<_MeasurePlace> places_;
    bool dragging_ = false;
    bool busy_ = false;
    engine::ui::Widget* record_ = nullptr;  // on the UI sublayer
    engine::Sprite* glass_ = nullptr;
    engine::ui::Text* glassText_ = nullptr;
    engine::Vec2 glassTextHome_;
    int placeIndex_ = 0;
};
